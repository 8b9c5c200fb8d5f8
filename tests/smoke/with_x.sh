#!/usr/bin/env bash
# Runs COMMAND on a virtual X server of its own and returns its status.
# Xvfb picks a free display number itself (-displayfd): xvfb-run -a guesses
# one from lock files, and tests started side by side then sometimes raced
# for the same number and reached the other test's server.
# Usage: with_x.sh "SERVER OPTIONS" COMMAND ARGS...
set -u
options=$1
shift
numbers=$(mktemp)
server=""
finish() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -f "$numbers"
}
trap finish EXIT
trap 'exit 143' TERM INT
# shellcheck disable=SC2086 # the options are words for the server
Xvfb -displayfd 3 -nolisten tcp $options 3>"$numbers" 2>/dev/null &
server=$!
display=""
for _ in $(seq 300); do
    display=$(head -n 1 "$numbers")
    [ -n "$display" ] && break
    kill -0 "$server" 2>/dev/null || { echo "FAIL: Xvfb did not start"; exit 1; }
    sleep 0.1
done
[ -n "$display" ] || { echo "FAIL: Xvfb gave no display number within 30 s"; exit 1; }
unset XAUTHORITY
DISPLAY=:$display "$@"
