#!/usr/bin/env bash
# Counts the start-up's instructions with callgrind, where bench/startup.sh
# measures its time: the bare window, the editor up to its first paint with its
# main costs, and each other window's opening. Counts do not depend on the
# machine's load. Needs valgrind (Debian's valgrind package, headers included).
# Usage: bench/callgrind.sh
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in valgrind callgrind_annotate; do
    command -v "$tool" >/dev/null || { echo "$tool is needed (apt-get install valgrind)" >&2; exit 1; }
done
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTINTWRIGHT_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target startup_bare startup_editor >/dev/null
python3 bench/startup/callgrind.py build-bench/bench/startup
