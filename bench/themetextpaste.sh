#!/usr/bin/env bash
# Installs what is missing (as root, like run.sh), builds the benchmarks in
# Release in build-bench/, and measures how long pasting one very long line
# into the theme text box holds the window, on the offscreen platform. Extra
# arguments go to the benchmark, e.g. --benchmark_filter=PasteLongLine/1000000.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

ensure_packages "${TINTWRIGHT_PACKAGES[@]}" libbenchmark-dev
build_project build-bench Release -DTINTWRIGHT_BENCH=ON -DBUILD_TESTING=OFF
QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_themetextpaste "$@"
