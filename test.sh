#!/usr/bin/env bash
# Installs what is missing (as root), builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

ensure_packages "${TINTWRIGHT_PACKAGES[@]}"
ensure_packages "${TINTWRIGHT_PACKAGING_PACKAGES[@]}"
ensure_packages "${TINTWRIGHT_WINE_PACKAGES[@]}" ||
    echo "Without these packages the Windows platform layer's tests under Wine are skipped."

echo "== Build and tests"
build_project build Debug
ctest --test-dir build --output-on-failure -j2

echo "== The same tests with AddressSanitizer and UndefinedBehaviorSanitizer"
build_project build-asan Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-asan --output-on-failure -j2

echo "== The Windows platform layer, cross-compiled and tested under Wine"
wine_status=0
tests/wine/run.sh || wine_status=$?
if [ "$wine_status" -eq 77 ]; then
    echo "Wine tests SKIPPED (the reason is above)"
elif [ "$wine_status" -ne 0 ]; then
    echo "Wine tests FAILED" >&2
    exit "$wine_status"
fi

echo "== The Debian package: Release build, lintian, install into a scratch root, metadata"
deb=$(tools/package-deb.sh build-release)
tests/package/check_deb.sh "$deb"
