#!/usr/bin/env bash
# The Windows program under Wine on a virtual X server, on Qt's windows
# platform: the editor shows "Tintwright." with a client area of 600 x 642
# plus the menu bar, a close request asks the quit question, and Yes ends the
# program with status 0.
#   wine_smoke.sh PROGRAM.EXE [SCREENSHOT.png]
# WINEPREFIX must name an existing Wine prefix. No Qt is put on the DLL
# search path: the program's folder must hold all it needs, as the release
# folder does.
set -u
# shellcheck source=tests/smoke/common.sh
source "$(dirname "$0")/common.sh"
# Called by the Windows stage, which must not pass by skipping.
need_tools fail
on_virtual_x "-screen 0 1280x1024x24" "$@"
program=$1
screenshot=${2:-}

# shellcheck source=tests/wine/wine.sh
source "$smoke_dir/../wine/wine.sh"
unset QT_QPA_PLATFORM QT_PLUGIN_PATH WINEPATH
"$wine" "$program" &
pid=$!

window=$(x wait "Tintwright." 60) || fail "no window titled 'Tintwright.' within 60 s"
read -r width height < <(x size "$window")
echo "editor window under Wine: ${width} x ${height}"
[ "$width" -eq 600 ] || fail "width $width, expected 600"
if [ "$height" -le 642 ] || [ "$height" -gt 700 ]; then fail "height $height, expected 642 plus a menu bar"; fi
if [ -n "$screenshot" ]; then
    sleep 1
    import -window "$window" "$screenshot" || fail "no screenshot"
fi

# Wine is slower to ask and to end than the program on Linux, the more so
# on a busy machine.
quit_with_yes "$window" 60
echo "Wine smoke test passed"
