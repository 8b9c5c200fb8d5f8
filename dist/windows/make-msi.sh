#!/usr/bin/env bash
# Builds the Windows installer from a release folder (the one `cmake --install`
# lays out and the zip holds) with wixl from msitools (Debian package wixl):
#   make-msi.sh RELEASE_FOLDER VERSION OUTPUT.msi
# The list of files is written from the folder each time (wixl-heat), so a
# DLL or plugin added to the folder is installed without a change here.
set -euo pipefail
[ $# -eq 3 ] || {
    echo "usage: $0 RELEASE_FOLDER VERSION OUTPUT.msi" >&2
    exit 2
}
here=$(cd "$(dirname "$0")" && pwd)
release=$(cd "$1" && pwd)
version=$2
output=$3
[ -f "$release/tintwright.exe" ] || {
    echo "$release holds no tintwright.exe" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# wixl-heat takes the paths on its input and names each file's source as
# $(var.ReleaseDir)/<path below the folder>; files at the top sit in a
# folder named ".", which Windows Installer takes as the folder above.
# Sorted, so that the same folder gives the same installer.
find "$release" -type f | LC_ALL=C sort |
    wixl-heat --prefix "$release/" --var var.ReleaseDir --directory-ref INSTALLDIR \
        --component-group ReleaseFiles --win64 >"$work/release-files.wxs"

# wixl finds sources only by relative names, looked up from the folder it
# runs in.
output=$(realpath -m "$output")
ln -s "$release" "$work/release"
cp "$here/tintwright.wxs" "$here/tintwright.ico" "$work/"
(cd "$work" && wixl --arch x64 -D Win64=yes -D Version="$version" -D ReleaseDir=release \
    -D IconFile=tintwright.ico -o "$output" tintwright.wxs release-files.wxs)
