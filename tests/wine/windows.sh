#!/usr/bin/env bash
# The whole program for Windows, checked under Wine:
#  1. Qt for Windows from Debian's own source (tools/qt-mingw.sh; built once
#     into a cache outside the checkout, some 25 minutes on 2 cores),
#  2. tintwright.exe and the QtTest suite cross-built into build-win/,
#  3. the suite under Wine through CTest, in the prefix build-win/wine-prefix,
#  4. the release folder build-win/Tintwright-<version>-win64/ and its zip,
#  5. the zip unpacked into a fresh folder outside the build tree and its
#     tintwright.exe started on a virtual X server (tests/smoke/wine_smoke.sh),
#  6. the installer Tintwright-<version>-win64.msi built from the same folder
#     (dist/windows/make-msi.sh), then installed, started, upgraded, refused
#     as a downgrade and uninstalled in a prefix of its own
#     (tests/wine/installer.sh).
# Exits 0 when everything passed; otherwise 1 with a one-line reason.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build-win

fail() {
    echo "Windows build FAILED: $*" >&2
    exit 1
}
stage() { echo "== Windows: $* ($(date +%T))"; }
trap 'echo "Windows build FAILED: \"$BASH_COMMAND\" (line $LINENO) exited with $?" >&2' ERR

for tool in cmake ninja cpack x86_64-w64-mingw32-g++-posix Xvfb wixl wixl-heat lnkinfo; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
# shellcheck source=tests/wine/wine.sh
source "$root/tests/wine/wine.sh"
if [ -z "$wine" ] || [ -z "$wineserver" ]; then fail "Wine is not installed (Debian package wine64)"; fi

stage "Qt for Windows"
qt=$("$root/tools/qt-mingw.sh") || fail "Qt for Windows could not be built (tools/qt-mingw.sh, its reason is above)"

export WINEPREFIX=$build/wine-prefix
mkdir -p "$build"
trap stop_wine EXIT
make_wine_prefix || fail "Wine could not create its prefix in $WINEPREFIX"
start_wine

# The build runs a tool of its own under Wine too (prepare_images).
stage "the program and its tests, cross-built"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/wine/emulator.sh;$qt;$WINEPREFIX" >/dev/null ||
    fail "configuring the Windows build failed"
cmake --build "$build" || fail "the Windows build failed"

stage "the tests under Wine"
# Wine's desktop process ends a few seconds after its last user, and the next
# program to need it waits up to 10 s for it to start again: long enough to
# fail a test that waits for a window. A program that holds the desktop for
# the whole run keeps it up; its output goes nowhere, so neither it nor the
# desktop process holds CTest's output open.
emulator=("$root/tests/wine/emulator.sh" "$qt" "$WINEPREFIX")
(unset DISPLAY && exec "${emulator[@]}" "$build/tintwright_quits.exe" --hold 1800 >/dev/null 2>&1 </dev/null) &
(unset DISPLAY && timeout 60 "${emulator[@]}" "$build/tintwright_quits.exe" --hold 0 >/dev/null 2>&1 </dev/null) ||
    fail "Wine's desktop did not start"
(unset DISPLAY && ctest --test-dir "$build" --output-on-failure -j2) || fail "tests failed under Wine (the failures are above)"
# The program's own start below gets a desktop on the virtual X server.
stop_wine

stage "the release folder and its zip"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Tintwright-$version-win64
rm -rf "${build:?}/$name" "$build/$name.zip" "$build/$name.msi"
cmake --install "$build" --prefix "$build/$name" >/dev/null || fail "laying out $build/$name failed"
(cd "$build" && cpack -G ZIP >/dev/null) || fail "packing $name.zip failed"
[ -f "$build/$name.zip" ] || fail "cpack left no $name.zip"
ls -1 "$build/$name" "$build/$name"/*/

stage "the zip's program, unpacked into a fresh folder, on a virtual X server"
fresh=$(mktemp -d)
trap 'stop_wine; rm -rf "$fresh"' EXIT
(cd "$fresh" && cmake -E tar xf "$build/$name.zip") || fail "unpacking $name.zip failed"
"$root/tests/smoke/wine_smoke.sh" "$fresh/$name/tintwright.exe" "$build/editor-under-wine.png" ||
    fail "the release's tintwright.exe did not start and end as it should under Wine"
stage "the installer, built from the release folder and checked under Wine"
started=$SECONDS
"$root/dist/windows/make-msi.sh" "$build/$name" "$version" "$build/$name.msi" || fail "building $name.msi failed"
"$root/tests/wine/installer.sh" "$build/$name" "$version" "$build/$name.msi" "$build/installer-prefix" \
    "$build/installed-under-wine.png" || fail "the installer's checks failed (the reason is above)"
echo "Windows: the installer and its checks took $((SECONDS - started)) s"
echo "Windows: all passed; the release is $build/$name.zip and $build/$name.msi"
