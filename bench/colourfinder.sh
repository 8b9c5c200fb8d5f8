#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench/) and measures how long one
# colour update of the colour finder takes, repaint included, on the offscreen
# platform. Extra arguments go to the benchmark (e.g. --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTINTWRIGHT_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target bench_colourfinder
QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_colourfinder "$@"
