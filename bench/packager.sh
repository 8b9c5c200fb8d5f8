#!/usr/bin/env bash
# Installs what is missing (as root, like run.sh), builds the benchmarks in
# Release in build-bench/, and measures how long the packager holds up its
# window when a folder with 100,000 subfolders is opened, on the offscreen
# platform. The folder is made once in build-bench/ and kept, as removing it
# takes minutes on some disks. Extra arguments go to the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

ensure_packages "${TINTWRIGHT_PACKAGES[@]}" libbenchmark-dev
build_project build-bench Release -DTINTWRIGHT_BENCH=ON -DBUILD_TESTING=OFF
QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_packager --folder=build-bench/hundred-thousand-subfolders "$@"
