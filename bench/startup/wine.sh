#!/usr/bin/env bash
# The start-up benchmark of the Windows program under Wine: startup_bare and
# startup_editor cross-built in Release into build-win-bench/ against the Qt
# for Windows of tools/qt-mingw.sh, as tests/wine/windows.sh builds the
# program, and timed side by side by measure.py on a virtual X server, on
# Qt's windows platform. Both run the same way, so the ratio compares like
# with like; Wine's own start is in both.
#   bench/startup/wine.sh RUNS
# Exits 0 without measuring when Wine, the cross compiler or the Qt for
# Windows is missing (tests/wine/windows.sh makes the Qt).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-30}
build=$root/build-win-bench

# shellcheck source=tests/wine/wine.sh
source "$root/tests/wine/wine.sh"
skip() {
    echo "== Wine: not measured, $*"
    exit 0
}
if [ -z "$wine" ] || [ -z "$wineserver" ]; then skip "Wine is not installed"; fi
command -v x86_64-w64-mingw32-g++-posix >/dev/null || skip "the mingw-w64 cross compiler is not installed"
command -v xvfb-run >/dev/null || skip "xvfb-run is not installed"
command -v openbox >/dev/null || skip "openbox is not installed"
"$root/tools/qt-mingw.sh" --check 2>/dev/null || skip "the Qt for Windows is not built (tests/wine/windows.sh builds it)"
qt=$("$root/tools/qt-mingw.sh" --print-prefix)

export WINEPREFIX=$build/wine-prefix
mkdir -p "$build"
make_wine_prefix || skip "Wine could not create its prefix in $WINEPREFIX"
trap stop_wine EXIT
start_wine
emulator=("$root/tests/wine/emulator.sh" "$qt" "$WINEPREFIX")
# The build runs a tool of its own under Wine (prepare_images).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/wine/emulator.sh;$qt;$WINEPREFIX" \
    -DTINTWRIGHT_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target startup_bare startup_editor >/dev/null
stop_wine

# On the virtual X server, with a window manager as on a desktop: without
# one, Wine waits 2 s for every window it hides to be withdrawn. Wine's
# server and desktop process are kept up for the whole run by a program that
# only waits (Wine's notepad), so that no run pays for starting them, as
# tests/wine/windows.sh keeps them up for the tests.
export BENCH_ROOT=$root BENCH_BUILD=$build BENCH_RUNS=$runs
# shellcheck disable=SC2016 # expanded by the inner shell
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    source "$BENCH_ROOT/tests/wine/wine.sh"
    openbox >/dev/null 2>&1 &
    manager=$!
    start_wine
    "$wine" notepad >/dev/null 2>&1 </dev/null &
    holder=$!
    sleep 5
    status=0
    env -u QT_QPA_PLATFORM python3 "$BENCH_ROOT/bench/startup/measure.py" "$BENCH_BUILD" \
        "$BENCH_RUNS" "Wine, virtual X server" --runner "$@" || status=$?
    kill "$holder" "$manager" 2>/dev/null
    "$wineserver" -k 2>/dev/null
    exit "$status"
' wine "${emulator[@]}"
