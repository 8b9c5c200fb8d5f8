#!/usr/bin/env bash
# Runs COMMAND on a virtual X server of its own and returns its status.
# Xvfb picks a free display number itself (-displayfd): xvfb-run -a guesses
# one from lock files, and tests started side by side then sometimes raced
# for the same number and reached the other test's server. A server that
# reports its number but takes no client is replaced, up to three times, so
# that a test fails for the program and not for the server it ran on.
# Usage: with_x.sh "SERVER OPTIONS" COMMAND ARGS...
set -u
options=$1
shift
numbers=$(mktemp)
server=""
stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    fi
    server=""
}
finish() {
    stop_server
    rm -f "$numbers"
}
trap finish EXIT
trap 'exit 143' TERM INT
unset XAUTHORITY

# True once a client can open display $1; false after five seconds.
takes_clients() {
    /usr/bin/python3 - "$1" 2>/dev/null <<'PY'
import sys, time
from Xlib import display
deadline = time.monotonic() + 5
while True:
    try:
        display.Display(sys.argv[1]).close()
        sys.exit(0)
    except Exception:
        if time.monotonic() > deadline:
            sys.exit(1)
        time.sleep(0.1)
PY
}

# Starts a server; sets $server and $display, or says why not and fails.
start_server() {
    : >"$numbers"
    # Without -noreset the server starts over whenever its last client leaves,
    # which the check below would cause.
    # shellcheck disable=SC2086 # the options are words for the server
    Xvfb -displayfd 3 -nolisten tcp -noreset $options 3>"$numbers" 2>/dev/null &
    server=$!
    display=""
    for _ in $(seq 300); do
        display=$(head -n 1 "$numbers")
        [ -n "$display" ] && break
        kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start"; return 1; }
        sleep 0.1
    done
    [ -n "$display" ] || { echo "Xvfb gave no display number within 30 s"; return 1; }
    takes_clients ":$display" || { echo "Xvfb on :$display took no client within 5 s"; return 1; }
}

for attempt in 1 2 3; do
    start_server && break
    stop_server
    [ "$attempt" = 3 ] && { echo "FAIL: no virtual X server"; exit 1; }
done
DISPLAY=:$display "$@"
