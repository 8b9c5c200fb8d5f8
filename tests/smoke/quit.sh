# Shared by the smoke tests; source it after defining x (the X client) and
# fail, with the program's process id in $pid.

# Asks WINDOW to close as the window manager would, answers Yes to the quit
# question by keyboard (Yes is the default button) and checks that the
# process then ends with status 0. Each step may take SECONDS (default 15).
quit_with_yes() {
    local seconds=${2:-15}
    x close "$1"
    local box status
    box=$(x wait "Exit?" "$seconds") || fail "no quit question after the close request"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    for _ in $(seq 1 $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the process did not end after Yes"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
}
