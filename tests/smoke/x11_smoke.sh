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

x close "$window"
box=$(x wait "Exit?" 15) || fail "no quit question after the close request"
xdotool windowfocus --sync "$box" 2>/dev/null || true
# Yes is the default button.
xdotool key Return

for _ in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the process did not end after Yes"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
left=$(x titles)
[ -z "$left" ] || fail "windows left behind: $left"
echo "smoke test passed"
