#!/usr/bin/env python3
"""Times the start-up benchmarks side by side, alternating runs, and reports
medians, their ratio and peak memory (maximum resident set size).
Usage: measure.py FOLDER RUNS LABEL [--runner COMMAND...]: with --runner, each
program is started through COMMAND (Wine), and the programs end in .exe."""
import os
import re
import signal
import statistics
import subprocess
import sys
import threading
import time


# A run that has not ended by then is stopped and left out: under Wine a
# program now and then fails to make its window and then waits for good.
HANG_SECONDS = 60


def run(command):
    """(seconds, peak RSS in KiB, standard error), or None for a run that hung."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    stopper = threading.Timer(HANG_SECONDS, process.kill)
    stopper.start()
    _, status, usage = os.wait4(process.pid, 0)
    stopper.cancel()
    elapsed = time.perf_counter() - start
    errors = process.stderr.read().decode(errors="replace")
    process.stderr.close()
    if os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGKILL and elapsed >= HANG_SECONDS:
        program = next((part for part in command if os.path.basename(part).startswith("startup_")), command[0])
        print(f"{os.path.basename(program)}: no end after {HANG_SECONDS} s, run left out", file=sys.stderr)
        return None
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
            result = run(command)
            if result is None:
                continue
            elapsed, rss, errors = result
            times[name].append(elapsed)
            memory[name].append(rss)
            found = re.search(r"all windows: (\d+) us \((.*)\)", errors)
            if found:
                every_window.append(int(found.group(1)) / 1000)
                for part in found.group(2).split(", "):
                    window, micros = part.rsplit(" ", 1)
                    each_window.setdefault(window, []).append(int(micros) / 1000)

    print(f"== {label}: {runs} alternating runs each"
          + "".join(f", {runs - len(times[name])} of the {name} left out" for name in commands
                    if len(times[name]) < runs))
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
    # The sum has a goal offscreen only; elsewhere each window has its frame.
    if label == "offscreen":
        print(f"opening every window {opening:5.1f} ms (goal <= 20)  {'ok' if opening <= 20 else 'MISSED'}")
    else:
        print(f"opening every window {opening:5.1f} ms")
    for window, taken in each_window.items():
        median = statistics.median(taken)
        frames = FRAMES.get(window, 1)
        limit = frames * FRAME_MS
        within = f"{frames} frame{'s' if frames > 1 else ''} ({limit} ms)"
        verdict = f"within {within}" if median <= limit else f"LONGER than {within}"
        print(f"  {window:24s} median {median:5.1f} ms, slowest {max(taken):5.1f} ms  {verdict}")


if __name__ == "__main__":
    main()
