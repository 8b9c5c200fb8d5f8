#!/usr/bin/env bash
# Starts the real program on a virtual X server, checks the editor window,
# closes it as a user would (close request, Yes by keyboard) and checks that
# the process ended cleanly. Exit 77 means the tools are missing (skipped).
set -u
# shellcheck source=tests/smoke/common.sh
source "$(dirname "$0")/common.sh"
need_tools skip
on_virtual_x "-screen 0 1024x768x24" "$@"
program=$1

unset QT_QPA_PLATFORM
"$program" &
pid=$!

window=$(x wait "Tintwright." 30) || fail "no window titled 'Tintwright.' within 30 s"
read -r width height < <(x size "$window")
echo "editor window: ${width} x ${height}"
# The client area is 600 x 642 below the menu bar; the bar is a few dozen
# pixels at most.
[ "$width" -eq 600 ] || fail "width $width, expected 600"
if [ "$height" -le 642 ] || [ "$height" -gt 700 ]; then fail "height $height, expected 642 plus a menu bar"; fi

quit_with_yes "$window"
left=$(x titles)
[ -z "$left" ] || fail "windows left behind: $left"
echo "smoke test passed"
