# Shared by run.sh and test.sh: installs the Debian packages the build needs
# and builds the project. Source it; do not run it.

# Packages for building, testing and the virtual X server.
TINTWRIGHT_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
    xvfb xauth xdotool python3-xlib zip imagemagick python3 fonts-dejavu-core
)

# Packages for the Windows build and its tests under Wine (test.sh only): the
# mingw-w64 cross compiler, 64-bit Wine, and dpkg-dev, with which apt-get
# source unpacks the Qt source that tools/qt-mingw.sh builds for Windows.
TINTWRIGHT_WINE_PACKAGES=(g++-mingw-w64-x86-64 wine64 dpkg-dev)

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
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_project DIR BUILD_TYPE [cmake arguments...] [-- build arguments...]
build_project() {
    local dir=$1 type=$2
    shift 2
    local configure=() build=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do configure+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    build=("$@")
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${configure[@]}" >/dev/null
    cmake --build "$dir" "${build[@]}"
}
