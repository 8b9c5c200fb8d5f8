#!/usr/bin/env bash
# Runs the real program on a virtual X server with a small file size limit
# (ulimit -f) and does, as a user would, the three things that write files:
# choosing a startup picture, "Create Theme" and "Make Project". Each write
# runs into the limit; the program must say so in an "Error" box, keep
# running, and leave splash.gif, Theme.txt and their folder exactly as they
# were. Exit 77 means the tools are missing (skipped).
set -u
# shellcheck source=tests/smoke/common.sh
source "$(dirname "$0")/common.sh"
need_tools skip cmp
on_virtual_x "-screen 0 1024x768x24" "$@"
program=$1

make_work_folder
folder="$work/current"
mkdir "$folder" "$work/home"
# Both files exist and are smaller than the limit, so that each write starts
# and then stops part way, the worst place to stop.
printf 'OldKey=#010203\r\n' >"$folder/Theme.txt"
printf 'GIF89a old picture' >"$folder/splash.gif"
cp "$folder/Theme.txt" "$work/Theme.before"
cp "$folder/splash.gif" "$work/splash.before"
listing() { ls -A "$folder"; }
before=$(listing)

unchanged() {
    cmp -s "$folder/Theme.txt" "$work/Theme.before" || fail "$1: Theme.txt changed: $(od -c "$folder/Theme.txt" | head -3)"
    cmp -s "$folder/splash.gif" "$work/splash.before" || fail "$1: splash.gif changed"
    [ "$(listing)" = "$before" ] || fail "$1: the folder holds $(listing | tr '\n' ' ')"
}

# The limit is in KiB: far below the picture (over 300 KiB) and the theme
# text with the file's old line (about 1.5 KiB).
unset QT_QPA_PLATFORM
(
    cd "$folder" || exit 1
    ulimit -f 1
    HOME="$work/home" exec "$program"
) &
pid=$!

alive() { kill -0 "$pid" 2>/dev/null || fail "$1: the program ended (killed by a signal?)"; }

# Waits for the "Error" box, checks that the process lives, presses OK.
expect_error() {
    local box
    box=$(x wait "Error" 15) || { alive "$1"; fail "$1: no Error box"; }
    alive "$1"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    for _ in $(seq 1 50); do
        x titles | grep -qx Error || break
        sleep 0.1
    done
    alive "$1"
    unchanged "$1"
}

# Opens the File menu, the first of the window's menu bar, and picks the
# n-th item.
menu_item() {
    local window=$1 downs=$2
    xdotool windowraise "$window"
    xdotool mousemove --window "$window" 14 8 click 1
    x wait-popup 15 || fail "the File menu did not open"
    for _ in $(seq 1 "$downs"); do xdotool key Down; done
    xdotool key Return
}

editor=$(x wait "Tintwright." 30) || { alive "start"; fail "no window titled 'Tintwright.'"; }

# Choosing a picture: File > "Choose Startup Picture.", then the first one.
menu_item "$editor" 3
chooser=$(x wait "Startup Chooser." 15) || fail "no chooser page"
xdotool windowraise "$chooser"
xdotool mousemove --window "$chooser" 190 190 click 1
expect_error "choosing a picture"

# "Create Theme": File > "Compile Into Text", "Compile.", File > "Create Theme".
menu_item "$editor" 2
compile=$(x wait "Compile Theme." 15) || fail "no theme text window"
xdotool windowfocus --sync "$compile" 2>/dev/null || true
# Space presses "Compile.", which has the focus.
xdotool key space
menu_item "$compile" 1
expect_error "Create Theme"

# "Make Project" in the packager, which opened with the theme text window on
# the current folder. With no window manager, windows overlap at the
# corner of the screen: raise it before the click.
packager=$(x wait "Complete Project." 15) || fail "no packager window"
xdotool windowraise "$packager"
xdotool mousemove --window "$packager" 347 276 click 1
expect_error "Make Project"

# The program still works: it asks the quit question and ends cleanly.
quit_with_yes "$compile"
unchanged "after the end"
echo "file size limit test passed"
