#!/usr/bin/env bash
# Installs what is missing (as root), builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

ensure_packages "${TINTWRIGHT_PACKAGES[@]}"
ensure_packages "${TINTWRIGHT_PACKAGING_PACKAGES[@]}"
ensure_packages "${TINTWRIGHT_SWING_PACKAGES[@]}"
# The Windows stage may only be left out by hand; a machine that cannot run
# it fails the run and says why.
windows=1
if [ "${TINTWRIGHT_SKIP_WINDOWS:-}" = 1 ]; then
    windows=0
elif ! ensure_packages "${TINTWRIGHT_WINE_PACKAGES[@]}"; then
    echo "Windows stage FAILED: the cross compiler and Wine cannot be installed (TINTWRIGHT_SKIP_WINDOWS=1 skips it)" >&2
    exit 1
fi

echo "== Build and tests"
build_project debug
ctest --test-dir build --output-on-failure -j2

echo "== The same tests with AddressSanitizer and UndefinedBehaviorSanitizer"
build_project asan
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-asan --output-on-failure -j2

echo "== The Debian package: Release build, lintian, install into a scratch root, metadata"
deb=$(tools/package-deb.sh build-release)
tests/package/check_deb.sh "$deb"

if [ "$windows" -eq 0 ]; then
    echo "== Windows stage SKIPPED: TINTWRIGHT_SKIP_WINDOWS=1 was set by hand"
    exit 0
fi

echo "== The Windows platform layer, cross-compiled and tested under Wine"
wine_status=0
tests/wine/run.sh || wine_status=$?
if [ "$wine_status" -ne 0 ]; then
    echo "Windows stage FAILED: the platform layer's tests under Wine (exit code $wine_status, the reason is above; TINTWRIGHT_SKIP_WINDOWS=1 skips the stage)" >&2
    exit 1
fi

echo "== The whole program for Windows, tested under Wine"
tests/wine/windows.sh || {
    echo "Windows stage FAILED: see the line above (TINTWRIGHT_SKIP_WINDOWS=1 skips the stage)" >&2
    exit 1
}
