# Shared by the smoke tests, which drive the real program on a virtual X
# server. Source it first; it defines:
#   need_tools skip|fail TOOL... the X tools and TOOL..., or exit: 77 (the
#                                test is skipped), or 1 where a skip would
#                                hide a broken stage
#   on_virtual_x OPTIONS ARGS... run this script again on a virtual X server
#                                of its own (with_x.sh) with the server
#                                OPTIONS and the same ARGS, unless it
#                                already runs there
#   x ...                        the X client, tests/smoke/xclient.py
#   start_window_manager         openbox on the virtual X server, as on a
#                                desktop; stopped at exit (needs openbox and
#                                xprop among the tools)
#   fail MESSAGE                 say FAIL, stop the program ($pid) and exit 1
#   make_work_folder             a temporary folder in $work, removed at exit
#                                along with the program; a script's own
#                                before_cleanup runs first if it defines one
#   quit_with_yes WINDOW [SECONDS]  close the program as a user would
#   yes_ends_program BOX SECONDS    Yes to the quit question BOX ends it
# shellcheck shell=bash

smoke_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
pid=""

need_tools() {
    local word=skipped status=77 tool
    if [ "$1" = fail ]; then
        word=FAIL
        status=1
    fi
    shift
    for tool in Xvfb xdotool /usr/bin/python3 "$@"; do
        command -v "$tool" >/dev/null || { echo "$word: $tool is not installed"; exit "$status"; }
    done
    /usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "$word: python3-xlib is not installed"; exit "$status"; }
}

# The marker is an environment variable rather than an argument, so that
# every script keeps its own arguments, empty ones included.
on_virtual_x() {
    local options=$1
    shift
    if [ -z "${TINTWRIGHT_SMOKE_ON_X:-}" ]; then
        TINTWRIGHT_SMOKE_ON_X=1 exec "$smoke_dir/with_x.sh" "$options" "$0" "$@"
    fi
    unset TINTWRIGHT_SMOKE_ON_X
}

x() { /usr/bin/python3 "$smoke_dir/xclient.py" "$@"; }

start_window_manager() {
    local attempt
    # Windows mapped before it runs would have no frame. One that ends at
    # once is started again, so that a test fails for the program and not
    # for the window manager.
    for attempt in 1 2 3; do
        openbox &
        window_manager=$!
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            kill -0 "$window_manager" 2>/dev/null || break
            sleep 0.1
        done
        kill "$window_manager" 2>/dev/null
        wait "$window_manager" 2>/dev/null
        if xprop -root >/dev/null 2>&1; then
            echo "the window manager did not start on $DISPLAY, which takes clients (attempt $attempt)"
        else
            echo "the window manager did not start on $DISPLAY, which takes no client (attempt $attempt)"
        fi
    done
    fail "the window manager did not start"
}

fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

make_work_folder() {
    work=$(mktemp -d)
    trap smoke_cleanup EXIT
}

smoke_cleanup() {
    if declare -F before_cleanup >/dev/null; then before_cleanup; fi
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "${window_manager:-}" ] && kill "$window_manager" 2>/dev/null
    rm -rf "$work"
}

# Asks WINDOW to close as the window manager would, answers Yes to the quit
# question by keyboard (Yes is the default button) and checks that the
# process then ends with status 0. Each step may take SECONDS (default 15).
quit_with_yes() {
    local seconds=${2:-15}
    x close "$1"
    local box
    box=$(x wait "Exit?" "$seconds") || fail "no quit question after the close request"
    yes_ends_program "$box" "$seconds"
}

# Answers Yes to the quit question BOX by keyboard and checks that the
# process then ends with status 0 within SECONDS.
yes_ends_program() {
    local seconds=$2 status
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key Return
    for _ in $(seq 1 $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the process did not end after Yes"
    wait "$pid"
    status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "exit status $status"
}
