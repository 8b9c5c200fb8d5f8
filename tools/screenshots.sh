#!/usr/bin/env bash
# Photographs every window and message box into docs/screenshots/ (or the
# folder given) on a virtual X server with the openbox window manager, so that
# the pictures show the windows as a desktop does, title bars included; then
# renders the theme preview with the example themes and the initial values,
# and Swing's rendering of the same themes (Java 17).
# Usage: tools/screenshots.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-docs/screenshots}
for tool in xvfb-run openbox xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is needed (apt-get install xvfb openbox x11-utils)" >&2; exit 1; }
done
if [ "${1:-}" = --inner ]; then
    # Inside the virtual X server: the window manager first, since windows
    # mapped before it runs would have no frame.
    openbox &
    wm=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    status=0
    QT_QPA_PLATFORM=xcb build/tools/screenshots "$2" || status=$?
    kill "$wm"
    exit "$status"
fi
cmake --preset debug >/dev/null
cmake --build build --target screenshots themepreview >/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inner "$folder"
QT_QPA_PLATFORM=offscreen ./build/tools/themepreview "$folder"
# Swing's own rendering of the same theme files, to show beside the preview.
for theme in ember harbour midnight; do
    tests/swing/run.sh png "$folder/theme-$theme.txt" "$folder/swing-$theme.png"
    rm "$folder/theme-$theme.txt"
done
