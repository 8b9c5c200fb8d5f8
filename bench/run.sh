#!/usr/bin/env bash
# Builds one benchmark in Release in build-bench/ (the bench preset) and runs
# it on the offscreen platform. Installs what is missing when run as root,
# like run.sh. bench/README.md says what each one measures.
#
#   bench/run.sh NAME [ARGS...]
#
#   startup [RUNS]   start-up time and peak memory against a bare Qt window,
#                    offscreen and on a virtual X server (RUNS default 30),
#                    then the Windows program under Wine where Wine, the
#                    cross compiler and the Qt for Windows are there
#   callgrind        the same start-up counted in instructions (valgrind)
#   colourfinder     one colour update of the colour finder, repaint included
#   opentheme        opening a 68-line theme and a 10 MB file of themes
#   packager         the packager opening a folder with 100,000 subfolders,
#                    and one with 100,000 files; the first Theme.txt written
#                    amid the 100,000 files
#   themepreview     one repaint of the theme preview, one edit reaching it
#   themetextpaste   pasting one very long line into the theme text box
#   longvalue        how long a very long value in a one-line box freezes
#                    the window: paste, cursor blink, keys at either end,
#                    Home, a repaint (latency probe)
#
# For the Google Benchmark ones, ARGS go to the benchmark, e.g.
# --benchmark_repetitions=5 or --benchmark_filter=PasteLongLine/1000000.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh

usage() {
    sed -n '/^#   bench/,/^# For/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
}
[ $# -ge 1 ] || usage
name=$1
shift
folder="build-bench/bench"

case $name in
startup | callgrind)
    extra=()
    [ "$name" = callgrind ] && extra=(valgrind)
    ensure_packages "${TINTWRIGHT_PACKAGES[@]}" "${extra[@]}"
    build_project bench -- --target startup_bare startup_editor >/dev/null
    if [ "$name" = callgrind ]; then
        exec python3 bench/startup/callgrind.py "$folder/startup"
    fi
    runs=${1:-30}
    QT_QPA_PLATFORM=offscreen python3 bench/startup/measure.py "$folder/startup" "$runs" "offscreen"
    if command -v xvfb-run >/dev/null; then
        xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM \
            python3 bench/startup/measure.py "$folder/startup" "$runs" "virtual X server"
    fi
    bench/startup/wine.sh "$runs"
    ;;
colourfinder | longvalue | opentheme | packager | themepreview | themetextpaste)
    ensure_packages "${TINTWRIGHT_PACKAGES[@]}" libbenchmark-dev
    build_project bench -- --target "bench_$name"
    # The packager's folders are made once and kept: removing them takes
    # minutes on some disks.
    [ "$name" = packager ] && set -- --folder=build-bench/hundred-thousand-subfolders \
        --files-folder=build-bench/hundred-thousand-files "$@"
    QT_QPA_PLATFORM=offscreen "./$folder/bench_$name" "$@"
    ;;
*)
    echo "unknown benchmark: $name" >&2
    usage
    ;;
esac
