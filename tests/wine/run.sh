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
wine=""
for candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
        wine=$candidate
        break
    fi
done
wineserver=""
for candidate in "$(dirname "${wine:-/none}")/wineserver" /usr/lib/wine/wineserver "$(command -v wineserver || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
        wineserver=$candidate
        break
    fi
done
if [ -z "$wine" ] || [ -z "$wineserver" ]; then
    skip "Wine is not installed (Debian package wine64)"
fi

echo "== Windows platform layer: build with mingw-w64"
cmake -S "$root/tests/wine" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$build"

export WINEPREFIX="$build/prefix"
export WINEDEBUG=-all
# No offer to install Wine's .NET and HTML engines; nothing here uses them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Console programs only: no window may open on the user's desktop.
unset DISPLAY WAYLAND_DISPLAY

stop_wine() {
    "$wineserver" -k 2>/dev/null || true
    timeout 30 "$wineserver" -w 2>/dev/null || true
}
trap stop_wine EXIT

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== Creating the Wine prefix $WINEPREFIX"
    if ! timeout 120 "$wine" wineboot --init >/dev/null 2>&1 || ! timeout 60 "$wineserver" -w; then
        echo "Wine could not create its prefix in $WINEPREFIX" >&2
        exit 1
    fi
fi

# The server and Wine's own services start here, outside the file size limit
# below (the server writes the registry files) and with their output away
# from the test's, which they would otherwise hold open.
"$wineserver" -p
timeout 60 "$wine" cmd /c exit >/dev/null 2>&1 || true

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
