#!/usr/bin/env bash
# Builds Tintwright in Release and packs it as a Debian package with CPack.
#
#     tools/package-deb.sh [BUILD_DIR]      (default: build-release)
#
# The package lands in BUILD_DIR/package/. Its path is the only thing
# printed on standard output; the build's progress goes to standard error.
# Installs what is missing (as root), like run.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
ensure_packages "${TINTWRIGHT_PACKAGES[@]}" "${TINTWRIGHT_PACKAGING_PACKAGES[@]}" >&2

dir=${1:-build-release}
# Debian's own hardening flags (fortified functions, stack protector, full
# RELRO), without -g: the package's binary is stripped anyway.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get "$1"; }
# The release preset: only the program and its installed files, as the tests
# are built elsewhere.
build_project release -B "$dir" \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >&2
rm -f "$dir"/package/*.deb
(cd "$dir" && cpack -G DEB -B "$PWD/package") >&2
packages=("$dir"/package/*.deb)
[ -f "${packages[0]}" ] || { echo "cpack made no package in $dir/package" >&2; exit 1; }
echo "${packages[0]}"
