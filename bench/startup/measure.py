#!/usr/bin/env python3
"""Times the start-up benchmarks side by side, alternating runs, and reports
medians, their ratio and peak memory (maximum resident set size).
Usage: measure.py FOLDER RUNS LABEL [--runner COMMAND...]: with --runner, each
program is started through COMMAND (Wine), and the programs end in .exe."""
import os
import re
import statistics
import subprocess
import sys
import time


def run(command):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    errors = process.stderr.read().decode(errors="replace")
    process.stderr.close()
    if status != 0:
        sys.exit(f"{command[0]} failed ({status}): {errors}")
    return elapsed, usage.ru_maxrss, errors


# Each window opens within one frame of 16 ms; the theme text window, with
# the packager that its load step brings up, within two.
FRAMES = {"theme text + packager": 2}
FRAME_MS = 16


def main():
    folder, runs, label = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    runner, suffix = [], ""
    if len(sys.argv) > 4 and sys.argv[4] == "--runner":
        runner, suffix = sys.argv[5:], ".exe"
    bare_program, editor_program = (runner + [os.path.join(folder, name + suffix)]
                                    for name in ("startup_bare", "startup_editor"))
    commands = {
        "bare window": bare_program,
        "editor": editor_program,
        "editor + every window": editor_program + ["--all"],
    }
    times = {name: [] for name in commands}
    memory = {name: [] for name in commands}
    every_window = []
    each_window = {}
    for name, command in commands.items():  # warm the file cache once
        run(command)
    for _ in range(runs):
        for name, command in commands.items():
            elapsed, rss, errors = run(command)
            times[name].append(elapsed)
            memory[name].append(rss)
            found = re.search(r"all windows: (\d+) us \((.*)\)", errors)
            if found:
                every_window.append(int(found.group(1)) / 1000)
                for part in found.group(2).split(", "):
                    window, micros = part.rsplit(" ", 1)
                    each_window.setdefault(window, []).append(int(micros) / 1000)

    print(f"== {label}: {runs} alternating runs each")
    for name in commands:
        print(f"{name:24s} median {statistics.median(times[name]) * 1000:7.1f} ms"
              f"   peak RSS {statistics.median(memory[name]) / 1024:6.1f} MiB")
    bare, editor = times["bare window"], times["editor"]
    time_ratio = statistics.median(editor) / statistics.median(bare)
    rss_ratio = statistics.median(memory["editor"]) / statistics.median(memory["bare window"])
    opening = statistics.median(every_window)
    time_goal = 1.5 if runner else 1.3
    print(f"editor / bare time   {time_ratio:5.2f}  (goal <= {time_goal})  {'ok' if time_ratio <= time_goal else 'MISSED'}")
    print(f"editor / bare memory {rss_ratio:5.2f}  (goal <= 1.15) {'ok' if rss_ratio <= 1.15 else 'MISSED'}")
    print(f"opening every window {opening:5.1f} ms (goal <= 20)  {'ok' if opening <= 20 else 'MISSED'}")
    for window, taken in each_window.items():
        median = statistics.median(taken)
        frames = FRAMES.get(window, 1)
        limit = frames * FRAME_MS
        within = f"{frames} frame{'s' if frames > 1 else ''} ({limit} ms)"
        verdict = f"within {within}" if median <= limit else f"LONGER than {within}"
        print(f"  {window:24s} median {median:5.1f} ms, slowest {max(taken):5.1f} ms  {verdict}")


if __name__ == "__main__":
    main()
