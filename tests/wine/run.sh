#!/usr/bin/env bash
# Builds the Windows side of the platform layer with the mingw-w64 cross
# compiler into build-wine/ and runs its test program under Wine, in a Wine
# prefix of its own (build-wine/prefix). Exits 0 when every check passed,
# 77 when the cross compiler or Wine is missing, and 1 otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-wine"

skip() {
    echo "Wine tests skipped: $*"
    exit 77
}

if ! command -v cmake >/dev/null || ! command -v ninja >/dev/null; then
    skip "cmake or ninja is not installed"
fi
if ! command -v x86_64-w64-mingw32-g++ >/dev/null && ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    skip "the mingw-w64 cross compiler is not installed (Debian package g++-mingw-w64-x86-64)"
fi
# shellcheck source=wine.sh
source "$root/tests/wine/wine.sh"
if [ -z "$wine" ] || [ -z "$wineserver" ]; then
    skip "Wine is not installed (Debian package wine64)"
fi

echo "== Windows platform layer: build with mingw-w64"
cmake -S "$root/tests/wine" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$build"

export WINEPREFIX="$build/prefix"
# Console programs only: no window may open on the user's desktop.
unset DISPLAY WAYLAND_DISPLAY
trap stop_wine EXIT
if ! make_wine_prefix; then
    echo "Wine could not create its prefix in $WINEPREFIX" >&2
    exit 1
fi
# Outside the file size limit below: the server writes the registry files.
start_wine

echo "== Windows platform layer: tests under Wine"
# Files of the test program may grow to 8 MiB, so that its large writes stop
# part way as on a full disk. The signal that such a write raises is ignored;
# the write then fails with an error.
limit_kib=8192
output="$build/platform_tests.out"
log="$build/platform_tests.log"
set +e
(
    ulimit -f "$limit_kib"
    trap '' XFSZ
    export TINTWRIGHT_FILE_SIZE_LIMIT=$((limit_kib * 1024))
    cd "$build"
    exec timeout 120 "$wine" "$build/platform_tests.exe"
) >"$output" 2>&1
status=$?
set -e
tr -d '\r' <"$output" >"$log"
cat "$log"

if [ "$status" -ne 0 ] || ! grep -Eq '^[0-9]+ passed, 0 failed$' "$log"; then
    echo "Wine tests FAILED (exit code $status); the checks are in $log" >&2
    exit 1
fi
