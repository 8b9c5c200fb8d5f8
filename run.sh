#!/usr/bin/env bash
# Installs what is missing (as root), builds, and starts Tintwright.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

ensure_packages "${TINTWRIGHT_PACKAGES[@]}"
# The same build folder and type as ./test.sh, so neither rebuilds the other.
build_project debug -- --target tintwright

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/src/tintwright
fi
echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
if command -v xvfb-run >/dev/null; then
    echo "Starting Tintwright on a virtual X server (xvfb-run); its windows are not visible here." >&2
    exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/src/tintwright
fi
echo "Install xvfb to start it without a display, or run it from a desktop session." >&2
exit 1
