#!/usr/bin/env bash
# Renders every window into docs/screenshots/ for the README, and the theme
# preview with two example themes and with the editor's initial values.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target screenshots themepreview >/dev/null
QT_QPA_PLATFORM=offscreen ./build/tools/screenshots docs/screenshots
QT_QPA_PLATFORM=offscreen ./build/tools/themepreview docs/screenshots
