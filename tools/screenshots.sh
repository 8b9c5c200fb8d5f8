#!/usr/bin/env bash
# Renders every window into docs/screenshots/ for the README.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target screenshots >/dev/null
QT_QPA_PLATFORM=offscreen ./build/tools/screenshots docs/screenshots
