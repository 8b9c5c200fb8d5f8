#!/usr/bin/env bash
# Builds the start-up benchmarks in Release and measures them on the
# offscreen platform and, where xvfb-run exists, on a virtual X server.
# Usage: bench/startup.sh [RUNS]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTINTWRIGHT_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target startup_bare startup_editor >/dev/null
folder=build-bench/bench/startup

QT_QPA_PLATFORM=offscreen python3 bench/startup/measure.py "$folder" "$runs" "offscreen"
if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM \
        python3 bench/startup/measure.py "$folder" "$runs" "virtual X server"
fi
