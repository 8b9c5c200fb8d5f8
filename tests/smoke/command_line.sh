#!/usr/bin/env bash
# The real program started with a theme file on its command line whose name
# Qt would take away or change before the program saw it: `-- -reverse`, a
# file named like Qt's option, and a name whose bytes are not UTF-8. Each
# opens: the "Open Theme" box comes, not an "Error" box or none.
# Exit 77 means the tools are missing (skipped).
set -u
# shellcheck source=tests/smoke/common.sh
source "$(dirname "$0")/common.sh"
need_tools skip
on_virtual_x "-screen 0 1024x768x24" "$@"
program=$(realpath "$1")

make_work_folder
fixture="$smoke_dir/../fixtures/distinct_theme.txt"
not_utf8=$'th\xe9me.txt'
cp "$fixture" "$work/-reverse" || fail "cannot copy the fixture"
cp "$fixture" "$work/$not_utf8" || fail "cannot copy the fixture"
cd "$work" || fail "cannot enter the work folder"
unset QT_QPA_PLATFORM

# Starts the program with the arguments after the first, which says what is
# tried; expects the "Open Theme" box, answers it and quits.
opens() {
    local what=$1 box editor
    shift
    HOME="$work" "$program" "$@" &
    pid=$!
    box=$(x wait "Open Theme" 30) || fail "$what: no Open Theme box; windows: $(x titles | tr '\n' ,)"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    for _ in $(seq 1 50); do
        x titles | grep -qx "Open Theme" || break
        sleep 0.1
    done
    editor=$(x wait "Tintwright." 5) || fail "$what: no editor window"
    quit_with_yes "$editor"
}

opens "a path after --" -- -reverse
opens "a name that is not UTF-8" "$not_utf8"
echo "command line test passed"
