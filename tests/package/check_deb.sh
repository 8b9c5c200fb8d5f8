#!/usr/bin/env bash
# Checks a built Debian package of Tintwright:
#
#     tests/package/check_deb.sh PACKAGE.deb
#
# lintian without errors; installed by dpkg into a scratch root, with every
# path of the package in place; the installed desktop entry, AppStream
# metainfo and manual page valid. Needs the tools in
# TINTWRIGHT_PACKAGING_PACKAGES (tools/setup.sh).
set -euo pipefail
deb=$(realpath "$1")
source_dir=$(realpath "$(dirname "$0")/../..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

echo "-- lintian"
# Errors fail the check; warnings are printed for the reader.
lintian_status=0
lintian --fail-on error "$deb" >"$scratch/lintian.txt" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$scratch/lintian.txt" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"

echo "-- Control fields"
field() { dpkg-deb --field "$deb" "$1"; }
# dpkg-shlibdeps runs only when dpkg-dev and file are there; without them CPack
# would write a package that installs but cannot start.
field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the Qt libraries: $(field Depends)"
field Recommends | grep -qx 'zip' || fail "Recommends is not zip: $(field Recommends)"
changelog_version=$(dpkg-parsechangelog -l "$source_dir/dist/debian/changelog" -S Version)
[ "$changelog_version" = "$(field Version)" ] ||
    fail "the changelog's latest entry is $changelog_version, the package $(field Version)"
grep -q "<release version=\"$(field Version)\"" "$source_dir/dist/org.tintwright.Tintwright.metainfo.xml" ||
    fail "the metainfo has no release $(field Version)"

echo "-- Install into a scratch root"
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/available"
# The scratch database starts as a copy of this machine's, which has the Qt
# libraries the build needed, so dpkg checks the Depends line for real.
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
dpkg --root="$root" --log=/dev/null -i "$deb" >"$scratch/dpkg.txt" 2>&1 ||
    { grep -v 'files list file for package' "$scratch/dpkg.txt" >&2; fail "dpkg -i into the scratch root"; }
dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' tintwright | grep -qx 'install ok installed' ||
    fail "dpkg does not list tintwright as installed in the scratch root"
listed=$(dpkg-query --admindir="$root/var/lib/dpkg" -L tintwright 2>/dev/null) || true
while read -r mode _ _ _ _ path; do
    path=${path#.}
    [ "$path" = / ] && continue
    path=${path%/}
    if [[ $mode == d* ]]; then
        [ -d "$root$path" ] || fail "directory $path missing after install"
    else
        [ -f "$root$path" ] || fail "file $path missing after install"
        grep -qxF "$path" <<<"$listed" || fail "dpkg -L does not list $path"
    fi
done < <(dpkg-deb --contents "$deb")
[ -x "$root/usr/bin/tintwright" ] || fail "/usr/bin/tintwright is not executable"

echo "-- Desktop entry"
entry=$root/usr/share/applications/org.tintwright.Tintwright.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
# Started from a menu, the program must run in the home folder (its files go
# there), so the entry sets no working folder.
grep -q '^Path=' "$entry" && fail "the desktop entry sets Path="
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 32 48 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] ||
        fail "no ${size}x${size} icon named $icon"
done

echo "-- AppStream metainfo"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.tintwright.Tintwright.metainfo.xml" ||
    fail "appstreamcli validate"

echo "-- Manual page"
page=$root/usr/share/man/man1/tintwright.1.gz
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l failed"
[ -z "$warnings" ] || fail "man -l warns: $warnings"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q 'EXIT STATUS' ||
    fail "the manual page renders without its EXIT STATUS section"

if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed" >&2
    exit 1
fi
echo "Package checks passed: $(basename "$deb")"
