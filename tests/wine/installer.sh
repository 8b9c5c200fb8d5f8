#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix of its own in which
# winemenubuilder is disabled, so that no shortcut reaches the host's menus:
#   installer.sh RELEASE_FOLDER VERSION INSTALLER.msi PREFIX [SCREENSHOT.png]
# 1. INSTALLER.msi installed as the user would, without questions (/qn): the
#    installed files equal the release folder, the Start menu shortcut points
#    at the installed program and starts it in the Documents folder (read with
#    lnkinfo, Debian package liblnk-utils), and the uninstall entry names the
#    program and its version;
# 2. the installed program started there on a virtual X server
#    (tests/smoke/wine_smoke.sh);
# 3. an installer of the next version, made from the same folder, replaces it
#    (one entry, the new version), and INSTALLER.msi over that is refused;
# 4. uninstalling leaves no file, shortcut, entry or registry key.
# Exits 0 when everything passed; otherwise 1 with a one-line reason.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -ge 4 ] || {
    echo "usage: $0 RELEASE_FOLDER VERSION INSTALLER.msi PREFIX [SCREENSHOT.png]" >&2
    exit 2
}
release=$(cd "$1" && pwd)
version=$2
msi=$(realpath "$3")
prefix=$4
screenshot=${5:-}

fail() {
    echo "Installer check FAILED: $*" >&2
    exit 1
}
for tool in wixl wixl-heat lnkinfo; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (Debian packages wixl, liblnk-utils)"
done
# shellcheck source=tests/wine/wine.sh
source "$root/tests/wine/wine.sh"
if [ -z "$wine" ] || [ -z "$wineserver" ]; then fail "Wine is not installed (Debian package wine64)"; fi

work=$(mktemp -d)
export WINEPREFIX=$prefix
trap 'stop_wine; rm -rf "$work"' EXIT

# Disabled for the prefix's creation by the environment and from then on in
# the prefix's registry, since the smoke test sets its own overrides.
stop_wine
rm -rf "$prefix"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
make_wine_prefix || fail "Wine could not create its prefix in $prefix"
start_wine
run() { (unset DISPLAY && "$wine" "$@" </dev/null); }
run reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d "" /f >/dev/null ||
    fail "winemenubuilder could not be disabled"

windows_path() {
    local path=${1//\//\\}
    echo "Z:$path"
}
# msiexec's exit status, which the shell sees modulo 256 (1603 as 67).
msiexec() {
    local status=0
    run msiexec "$@" /qn >/dev/null 2>&1 || status=$?
    echo "$status"
}

# The versions of the uninstall entries named Tintwright, one a line. Windows
# keeps a per-user install's entry under HKCU; Wine keeps every entry under
# HKLM.
entries() {
    local hive
    for hive in HKCU HKLM; do
        run reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null || true
    done | tr -d '\r' | awk '
        function flush() { if (name == "Tintwright") print version; name = ""; version = "" }
        /^HKEY/ { flush(); next }
        /^ +DisplayName +REG_SZ/ { sub(/^ +DisplayName +REG_SZ +/, ""); name = $0 }
        /^ +DisplayVersion +REG_SZ/ { sub(/^ +DisplayVersion +REG_SZ +/, ""); version = $0 }
        END { flush() }'
}

user=$(id -un)
profile=$prefix/drive_c/users/$user
installed=$profile/AppData/Local/Programs/Tintwright
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tintwright.lnk"
program_path="C:\\users\\$user\\AppData\\Local\\Programs\\Tintwright\\tintwright.exe"
documents="C:\\users\\$user\\Documents"

echo "== installing $(basename "$msi")"
status=$(msiexec /i "$(windows_path "$msi")")
[ "$status" -eq 0 ] || fail "msiexec /i $(basename "$msi") exited with $status"
[ -d "$installed" ] || fail "nothing was installed into $installed"
diff -r "$release" "$installed" >&2 || fail "the installed files differ from the release folder"
[ -f "$shortcut" ] || fail "no Start menu shortcut $shortcut"
link=$(lnkinfo "$shortcut") || fail "lnkinfo could not read the shortcut"
target=$(sed -n 's/^[[:space:]]*Local path[[:space:]]*: //p' <<<"$link")
folder=$(sed -n 's/^[[:space:]]*Working directory[[:space:]]*: //p' <<<"$link")
[ "$target" = "$program_path" ] || fail "the shortcut points at '$target', not at $program_path"
[ "${folder%\\}" = "$documents" ] || fail "the shortcut starts in '$folder', not in $documents"
[ "$(entries)" = "$version" ] || fail "uninstall entries for Tintwright: '$(entries)', expected one with $version"
echo "installed: files, Start menu shortcut and uninstall entry $version"

echo "== the installed program, started in the Documents folder as the shortcut does"
stop_wine
mkdir -p "$profile/Documents"
(cd "$profile/Documents" && "$root/tests/smoke/wine_smoke.sh" "$installed/tintwright.exe" ${screenshot:+"$screenshot"}) ||
    fail "the installed tintwright.exe did not start and end as it should"
start_wine

IFS=. read -r major minor patch <<<"$version"
newer=$major.$minor.$((patch + 1))
echo "== upgrading to $newer, then trying $version again"
"$root/dist/windows/make-msi.sh" "$release" "$newer" "$work/newer.msi" || fail "the $newer installer was not built"
status=$(msiexec /i "$(windows_path "$work/newer.msi")")
[ "$status" -eq 0 ] || fail "installing $newer over $version: msiexec exited with $status"
[ "$(entries)" = "$newer" ] || fail "after the upgrade the uninstall entries are '$(entries)', expected one with $newer"
diff -r "$release" "$installed" >&2 || fail "after the upgrade the installed files differ from the release folder"
status=$(msiexec /i "$(windows_path "$msi")")
[ "$status" -ne 0 ] || fail "installing $version over $newer was not refused"
[ "$(entries)" = "$newer" ] || fail "after the refused $version the uninstall entries are '$(entries)'"
[ -f "$installed/tintwright.exe" ] || fail "the refused $version removed the installed program"
# /qn shows no message; the refusal's text is the installer's own.
grep -q "A newer version of Tintwright is already installed" "$msi" ||
    fail "the installer holds no message for a refused older version"

echo "== uninstalling"
status=$(msiexec /x "$(windows_path "$work/newer.msi")")
[ "$status" -eq 0 ] || fail "msiexec /x exited with $status"
[ ! -e "$installed" ] || fail "uninstalling left $(find "$installed" | head -3 | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "uninstalling left the Start menu shortcut"
[ -z "$(entries)" ] || fail "uninstalling left the uninstall entry $(entries)"
if run reg query 'HKCU\Software\Tintwright' >/dev/null 2>&1; then fail "uninstalling left HKCU\\Software\\Tintwright"; fi
if find "$HOME/.local/share/applications" -iname '*tintwright*' 2>/dev/null | grep -q .; then
    fail "a Tintwright menu entry reached the host's menus in $HOME/.local/share/applications"
fi
echo "Installer checks passed"
