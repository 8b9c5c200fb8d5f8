#!/usr/bin/env bash
# A message box shown while the program starts (the Open Theme report for a
# file on the command line, the error for two files) waits until the editor
# is on the screen and opens over it: on a virtual X server with a window
# manager, which places the editor itself, the box's centre lies inside the
# editor's frame. Exit 77: tools missing (skipped).
set -u
# shellcheck source=tests/smoke/common.sh
source "$(dirname "$0")/common.sh"
need_tools skip openbox xprop
on_virtual_x "-screen 0 1280x1024x24" "$@"
program=$(realpath "$1")

make_work_folder
start_window_manager
cd "$work" || fail "no work folder"
printf 'PRIMARY1_COLOR=#3366CC\r\nCONTROL_TEXT_FONT_NAME=verdana\r\n' >mytheme.txt

# Where a window is once the window manager has stopped moving it.
settled_frame() {
    local last="" now
    for _ in $(seq 50); do
        now=$(x frame "$1") || return 1
        [ "$now" = "$last" ] && { echo "$now"; return 0; }
        last=$now
        sleep 0.2
    done
    return 1
}

check_box_over_editor() {
    local title=$1
    shift
    unset QT_QPA_PLATFORM
    "$program" "$@" &
    pid=$!
    local editor box ex ey ew eh bx by bw bh cx cy
    editor=$(x wait "Tintwright." 30) || fail "no editor within 30 s"
    box=$(x wait "$title" 30) || fail "no '$title' box within 30 s"
    read -r ex ey ew eh < <(settled_frame "$editor") || fail "the editor did not settle"
    read -r bx by bw bh < <(settled_frame "$box") || fail "the '$title' box did not settle"
    cx=$((bx + bw / 2))
    cy=$((by + bh / 2))
    echo "$title: box $bw x $bh at $bx,$by, centre $cx,$cy; editor $ew x $eh at $ex,$ey"
    if [ "$cx" -lt "$ex" ] || [ "$cx" -ge $((ex + ew)) ] || [ "$cy" -lt "$ey" ] || [ "$cy" -ge $((ey + eh)) ]; then
        fail "the centre of the '$title' box lies outside the editor's frame"
    fi
    # OK is the box's default button.
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    for _ in $(seq 100); do
        x wait "$title" 0.1 >/dev/null || break
        sleep 0.1
    done
    quit_with_yes "$editor"
}

check_box_over_editor "Open Theme" mytheme.txt
check_box_over_editor "Error" mytheme.txt mytheme.txt
echo "start-up boxes open over the editor"
