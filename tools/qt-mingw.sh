#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (mingw-w64) from the source of Debian's own
# qt6-base package, so that its version always equals the host Qt, which a
# cross build needs for moc, rcc and uic. Installs it into a cache folder
# outside the checkout and reuses it while complete.
#
#   tools/qt-mingw.sh                 build when needed, print the install folder
#   tools/qt-mingw.sh --print-prefix  print the install folder only
#   tools/qt-mingw.sh --check         exit 0 when the cache is complete, 1 if not
#
# Messages go to stderr; the install folder is the one line on stdout.
# About 1,060 build steps: some 25 minutes on 2 cores, once per machine.
# TINTWRIGHT_QT_JOBS sets the parallel jobs (default: the number of cores).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
# For wait_for_apt; sourcing it only defines functions and lists.
# shellcheck source=tools/setup.sh
source "$here/tools/setup.sh"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tintwright
target=x86_64-w64-mingw32

say() { echo "qt-mingw: $*" >&2; }
die() {
    say "$*"
    exit 1
}

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) ||
    die "qt6-base-dev is not installed; the Windows Qt must equal the host Qt's version"
version=${host_version%%+*}
version=${version%%-*}
prefix=$cache/qt-$version-mingw
stamp=$prefix/tintwright-qt.stamp

# Only what the program and its tests use. The wintab sources are not in
# Debian's tarball, hence no tablet events; OpenGL stays at its default
# because the Windows platform plugin of 6.4 does not compile without it.
# Without Direct2D the plugin does not link either (see patch_source).
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_MANUAL_TESTS=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_gif=ON
    -DFEATURE_jpeg=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_direct2d=OFF
)
# The one change made to Debian's source. The Windows platform plugin of 6.4
# uses the DirectWrite font database whenever directwrite3 is on, but Gui
# builds that database only together with Direct2D, which is off here; with
# the plugin's guard matching Gui's, it uses the GDI font database instead.
source_patch=windows-plugin-font-database-needs-direct2d
patch_source() {
    local file=$1/src/plugins/platforms/windows/qwindowsintegration.cpp
    grep -q '^#if QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)$' "$file" && return 0
    sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' "$file"
    grep -q '^#if QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)$' "$file" ||
        die "the source of qwindowsintegration.cpp changed; $source_patch no longer applies"
}

# The stamp records what was built; other options mean another build.
fingerprint=$(printf '%s\n' "$host_version" "$source_patch" "${options[@]}" |
    sha256sum | cut -d' ' -f1)

complete() { [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$fingerprint" ]; }

case ${1:-} in
--print-prefix)
    echo "$prefix"
    exit 0
    ;;
--check)
    complete
    exit
    ;;
"") ;;
*) die "unknown argument: $1" ;;
esac

if complete; then
    say "Qt $version for Windows is ready in $prefix"
    echo "$prefix"
    exit 0
fi

for tool in $target-g++-posix $target-gcc-posix cmake ninja dpkg-source; do
    command -v "$tool" >/dev/null || die "$tool is missing (packages g++-mingw-w64-x86-64, cmake, ninja-build, dpkg-dev)"
done

# A deb-src entry for the Debian archives apt already uses, in its own file.
ensure_deb_src() {
    if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    [ "$(id -u)" -eq 0 ] || die "no deb-src entry for apt; as root this script adds one"
    local file list=/etc/apt/sources.list.d/tintwright-deb-src
    local stanzas="" lines=""
    for file in /etc/apt/sources.list.d/*.sources; do
        if [ ! -f "$file" ] || ! grep -q '^URIs:.*debian' "$file"; then continue; fi
        stanzas+=$(sed 's/^Types:.*/Types: deb-src/' "$file")$'\n\n'
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        lines+=$(sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' "$file")$'\n'
    done
    if [ -n "$stanzas" ]; then
        list+=.sources
        printf '%s' "$stanzas" >"$list"
    elif [ -n "${lines//$'\n'/}" ]; then
        list+=.list
        printf '%s' "$lines" >"$list"
    else
        die "found no Debian archive among apt's sources to take a deb-src entry from"
    fi
    say "added a deb-src entry in $list"
    wait_for_apt || die "apt stayed busy; try again later"
    # Refreshes the new entry's lists only.
    apt-get update -qq -o Dir::Etc::sourcelist="$list" -o Dir::Etc::sourceparts=- \
        -o APT::Get::List-Cleanup=0 >&2
}

source_dir=$cache/qt6-base-$host_version-src
build_dir=$cache/qt-$version-mingw-build

if [ ! -f "$source_dir/.complete" ]; then
    ensure_deb_src
    say "fetching the source of qt6-base $host_version"
    rm -rf "$source_dir" "$source_dir.tmp"
    mkdir -p "$source_dir.tmp"
    wait_for_apt || die "apt stayed busy; try again later"
    (cd "$source_dir.tmp" && apt-get source -qq "qt6-base=$host_version" >&2) ||
        die "apt-get source qt6-base=$host_version failed"
    extracted=$(find "$source_dir.tmp" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    [ -n "$extracted" ] || die "apt-get source left no qt6-base folder"
    patch_source "$extracted"
    mv "$extracted" "$source_dir"
    rm -rf "$source_dir.tmp"
    touch "$source_dir/.complete"
fi
patch_source "$source_dir"

say "configuring Qt $version for $target in $build_dir"
rm -rf "$prefix"
mkdir -p "$build_dir"
if [ ! -f "$build_dir/fingerprint" ] || [ "$(cat "$build_dir/fingerprint")" != "$fingerprint" ]; then
    rm -rf "$build_dir" && mkdir -p "$build_dir"
fi
echo "$fingerprint" >"$build_dir/fingerprint"
cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >"$build_dir/configure.log" 2>&1 ||
    { tail -n 40 "$build_dir/configure.log" >&2; die "configure failed; the whole log is $build_dir/configure.log"; }

jobs=${TINTWRIGHT_QT_JOBS:-$(nproc)}
say "building ($jobs jobs); this takes some 25 minutes on 2 cores"
start=$(date +%s)
cmake --build "$build_dir" --parallel "$jobs" >&2 || die "the Qt build failed"
cmake --install "$build_dir" >/dev/null || die "installing Qt into $prefix failed"
say "built in $(( ($(date +%s) - start) / 60 )) minutes"

# Written last: only a finished install counts as complete.
echo "$fingerprint" >"$stamp"
rm -rf "$build_dir"
say "Qt $version for Windows is ready in $prefix"
echo "$prefix"
