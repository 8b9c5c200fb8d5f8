#!/usr/bin/env bash
# Runs a Windows program under Wine with the Qt built by tools/qt-mingw.sh
# and the MinGW runtime on its DLL search path. CTest puts it before every
# test command of a Windows build (CMAKE_CROSSCOMPILING_EMULATOR):
#   emulator.sh QT_PREFIX WINE_PREFIX PROGRAM [ARGUMENT...]
# The Wine prefix must exist (tests/wine/windows.sh makes it).
set -euo pipefail
qt=$1
export WINEPREFIX=$2
shift 2

# shellcheck source=wine.sh
source "$(dirname "$0")/wine.sh"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
# Z: is the host's root folder.
export WINEPATH="Z:$qt/bin;Z:$runtime;Z:/usr/x86_64-w64-mingw32/lib"
# QtTest and qDebug write to the debugger instead of stdout and stderr when
# the process has no console window, as under Wine without one.
export QT_FORCE_STDERR_LOGGING=1
# Wine keeps the host's QT_* variables (meant for the host's Qt) from Windows
# programs and passes WINEQT_* on as QT_* instead; without this the tests'
# QT_QPA_PLATFORM=offscreen never arrives and they run on the windows
# platform, which has no display here.
while IFS='=' read -r name _; do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done < <(env)
exec "$wine" "$@"
