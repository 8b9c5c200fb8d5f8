#!/usr/bin/env bash
# Installs what is missing (as root), builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

ensure_packages "${TINTWRIGHT_PACKAGES[@]}"
build_project build Debug
ctest --test-dir build --output-on-failure -j2
