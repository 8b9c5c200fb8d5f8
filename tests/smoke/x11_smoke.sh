#!/usr/bin/env bash
# Starts the real program on a virtual X server, checks the editor window,
# closes it as a user would (close request, Yes by keyboard) and checks that
# the process ended cleanly. Exit 77 means the tools are missing (skipped).
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run xdotool /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "skipped: python3-xlib is not installed"; exit 77; }

if [ "${1:-}" != "--inner" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inner "$program"
fi
program=$2
x() { /usr/bin/python3 "$here/xclient.py" "$@"; }
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }
# shellcheck source=quit.sh
source "$here/quit.sh"

unset QT_QPA_PLATFORM
"$program" &
pid=$!

window=$(x wait "Tintwright." 30) || fail "no window titled 'Tintwright.' within 30 s"
read -r width height < <(x size "$window")
echo "editor window: ${width} x ${height}"
# The client area is 600 x 642 below the menu bar; the bar is a few dozen
# pixels at most.
[ "$width" -eq 600 ] || fail "width $width, expected 600"
[ "$height" -gt 642 ] && [ "$height" -le 700 ] || fail "height $height, expected 642 plus a menu bar"

quit_with_yes "$window"
left=$(x titles)
[ -z "$left" ] || fail "windows left behind: $left"
echo "smoke test passed"
