# Shared by run.sh, test.sh, the benchmarks and the tools: installs the Debian
# packages the build needs and builds the project. Source it; do not run it.
# shellcheck shell=bash disable=SC2034  # the lists are for those who source it

# Packages for building, testing and the virtual X server.
TINTWRIGHT_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
    xvfb xauth xdotool python3-xlib zip imagemagick python3 fonts-dejavu-core
)

# Packages for making the Debian package and checking it (test.sh,
# tools/package-deb.sh): dpkg-shlibdeps and file compute its dependencies.
TINTWRIGHT_PACKAGING_PACKAGES=(dpkg-dev file lintian desktop-file-utils appstream man-db)

# Java 17 for the tests only (test.sh): tests/swing paints a theme with
# Swing's Metal look, against which the preview is checked.
TINTWRIGHT_SWING_PACKAGES=(default-jdk-headless)

# Packages for the Windows build and its tests under Wine (test.sh only): the
# mingw-w64 cross compiler, 64-bit Wine, wixl for the installer and
# liblnk-utils to read its Start menu shortcut. tools/qt-mingw.sh also needs
# dpkg-dev (above), with which apt-get source unpacks the Qt source.
TINTWRIGHT_WINE_PACKAGES=(g++-mingw-w64-x86-64 wine64 wixl liblnk-utils)

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Run this script as root once to install them, or: sudo apt-get install ${missing[*]}" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    # Another apt or dpkg may be running on this machine: wait for it rather
    # than fail on its lock. apt-get update takes its lock without waiting, so
    # it is retried.
    local attempt
    for attempt in 1 2 3 4 5; do
        wait_for_apt || return 1
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq && break
        [ "$attempt" -eq 5 ] && return 1
        sleep 10
    done
    wait_for_apt || return 1
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
        install -y -qq --no-install-recommends "${missing[@]}"
}

# Waits while another apt, aptitude or dpkg runs, so that ours does not fail
# on its lock, and fails after 30 minutes. Says so on stderr: tools/qt-mingw.sh
# keeps stdout for its install folder.
wait_for_apt() {
    local waited=0
    while pgrep -x 'apt|apt-get|aptitude|dpkg' >/dev/null; do
        [ "$waited" -eq 0 ] && echo "Waiting for another apt or dpkg to finish..." >&2
        if [ "$waited" -ge 1800 ]; then
            echo "apt or dpkg is still running after 30 minutes" >&2
            return 1
        fi
        sleep 5
        waited=$((waited + 5))
    done
}

# build_project PRESET [cmake arguments...] [-- build arguments...]
# Configures with a preset of CMakePresets.json (debug: build/, asan:
# build-asan/, release: build-release/, bench: build-bench/), so that the
# scripts and an IDE share one description of each build, and builds it. A
# "-B DIR" among the cmake arguments builds in DIR instead.
build_project() {
    local preset=$1 dir=""
    shift
    local configure=() build=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        [ "$1" = -B ] && [ $# -gt 1 ] && dir=$2
        configure+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    build=("$@")
    cmake --preset "$preset" "${configure[@]}" >/dev/null
    if [ -n "$dir" ]; then
        cmake --build "$dir" "${build[@]}"
    else
        cmake --build --preset "$preset" "${build[@]}"
    fi
}
