#!/usr/bin/env python3
"""Counts the instructions of the start-up with callgrind: the bare window,
the editor up to its first paint with its main costs, and the opening of
each other window. Instruction counts do not depend on the machine's load.
Usage: callgrind.py BENCH_FOLDER"""
import os
import re
import subprocess
import sys
import tempfile

# (label, function, indent): inclusive instructions of the function, up to
# the editor's first paint.
BREAKDOWN = [
    ("QApplication constructed", "QApplication::QApplication(", 0),
    ("program start (app::start)", "tintwright::app::start()", 0),
    ("application look (icon, focus mark)", "tintwright::ui::setUpApplicationLook()", 1),
    ("editor window constructed", "tintwright::ui::EditorWindow::EditorWindow(", 1),
    ("colour rows", "tintwright::ui::EditorWindow::buildColourRows(", 2),
    ("font groups", "tintwright::ui::EditorWindow::buildFontGroups(", 2),
    ("completers", "QCompleter::QCompleter(", 3),
    ("menus", "tintwright::ui::EditorWindow::buildMenus(", 2),
    ("first paint", "QWidgetRepaintManager::paintAndFlush()", 0),
    ("text boxes", "QLineEdit::paintEvent(", 1),
    ("labels", "QLabel::paintEvent(", 1),
    ("editable lists", "QComboBox::paintEvent(", 1),
    ("command buttons", "tintwright::ui::CommandButton::paintEvent(", 1),
    ("menu bar", "QMenuBar::paintEvent(", 1),
    ("font database, first use", "QFontDatabasePrivate::ensureFontDatabase()", 0),
    ("font engines", "QFontconfigDatabase::fontEngine(", 0),
    ("font fallback lists", "QFontconfigDatabase::fallbacksForFamily(", 0),
    ("image reading", "QImageReader::read(", 0),
    ("image format detection", "QImageReader::format()", 0),
]


def callgrind(output, command):
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={output}"] + command,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))


def parts(output):
    """(part name, instructions) of each dump, in order."""
    found = []
    folder, base = os.path.split(output)
    names = [n for n in os.listdir(folder) if n == base or n.startswith(base + ".")]
    names.sort(key=lambda n: int(n.rsplit(".", 1)[1]) if n != base else 1 << 30)
    for name in names:
        text = open(os.path.join(folder, name), errors="replace").read()
        trigger = re.search(r"^desc: Trigger: (?:Client Request: )?(.*)$", text, re.M).group(1)
        total = int(re.search(r"^(?:summary|totals): (\d+)", text, re.M).group(1))
        found.append((trigger, total))
    return found


def inclusive(dump):
    """Inclusive instructions by function name."""
    text = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", dump],
                          check=True, capture_output=True, text=True).stdout
    costs = {}
    for line in text.splitlines():
        found = re.match(r"\s*([\d,]+) \([\s\d.]+%\)\s+\S*?:(.*?)(?: \[[^\]]*\])?$", line)
        if found and not found.group(2).endswith("'2"):
            name, cost = found.group(2), int(found.group(1).replace(",", ""))
            costs[name] = max(cost, costs.get(name, 0))
    return costs


def cost(costs, function):
    return max((c for name, c in costs.items() if name.startswith(function)), default=0)


def mega(count):
    return f"{count / 1e6:8.2f} M"


def main():
    folder = sys.argv[1]
    with tempfile.TemporaryDirectory() as scratch:
        runs = {}
        for name, command in (("bare", ["startup_bare"]), ("editor", ["startup_editor"]),
                              ("all", ["startup_editor", "--all"])):
            runs[name] = os.path.join(scratch, name)
            callgrind(runs[name], [os.path.join(folder, command[0])] + command[1:])
        bare_parts, editor_parts, all_parts = (parts(runs[n]) for n in ("bare", "editor", "all"))
        bare_costs = inclusive(runs["bare"] + ".1")
        editor_costs = inclusive(runs["editor"] + ".1")

    def row(label, bare, editor):
        print(f"{label:46s} {mega(bare)} {mega(editor)} {mega(editor - bare)}")

    print("Instructions (callgrind, offscreen)")
    print(f"{'':46s} {'bare':>10s} {'editor':>10s} {'difference':>10s}")
    row("whole run, as bench/run.sh startup times it", sum(c for _, c in bare_parts),
        sum(c for _, c in editor_parts))
    row("up to the first paint", bare_parts[0][1], editor_parts[0][1])
    for label, function, indent in BREAKDOWN:
        row("  " * (indent + 1) + label, cost(bare_costs, function), cost(editor_costs, function))
    print("Opening each other window once, after the editor's first paint")
    windows = all_parts[1:-1]
    for name, count in windows:
        print(f"  {name:44s} {mega(count)}")
    print(f"  {'all of them':44s} {mega(sum(count for _, count in windows))}")


if __name__ == "__main__":
    main()
