#!/usr/bin/env bash
# Installs what is missing (as root, like run.sh), builds the benchmarks in
# Release in build-bench/, and measures one repaint of the whole theme preview
# and one edit reaching it, on the offscreen platform. Extra arguments go to
# the benchmark, e.g. --benchmark_repetitions=5.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

ensure_packages "${TINTWRIGHT_PACKAGES[@]}" libbenchmark-dev
build_project build-bench Release -DTINTWRIGHT_BENCH=ON -DBUILD_TESTING=OFF -- --target bench_themepreview
QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_themepreview "$@"
