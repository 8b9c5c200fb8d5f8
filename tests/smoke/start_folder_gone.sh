#!/usr/bin/env bash
# The real program started in a folder that is removed before the packager
# opens: the packager opens the home folder instead and says so, and "Make
# Project" (Yes to packing the home folder) writes Theme.txt there and runs the
# archiver there, never in the root. Ending the program leaves a running
# archiver to finish. As root the program runs as the user nobody, so that a
# fault cannot write into the root folder. Exit 77: tools missing (skipped).
set -u
# shellcheck source=tests/smoke/common.sh
source "$(dirname "$0")/common.sh"
need_tools skip
if [ "$(id -u)" -eq 0 ] && ! command -v setpriv >/dev/null; then
    echo "skipped: running as root needs setpriv to run the program as nobody"
    exit 77
fi
# -ac: the program may run as another user than the X server.
on_virtual_x "-ac -screen 0 1024x768x24" "$@"
program=$(realpath "$1")

make_work_folder
# Lets a waiting archiver stand-in finish rather than outlive the test.
before_cleanup() { touch "$work/out/gate" 2>/dev/null; }

# The home folder, the output folder and a stand-in archiver that logs its
# start, waits for the gate and then writes that it has finished.
mkdir -p "$work/home" "$work/out" "$work/bin" "$work/start"
chmod 755 "$work"
cat >"$work/bin/zip" <<SCRIPT
#!/bin/sh
printf '%s|%s\n' "\$(pwd -P)" "\$*" >> '$work/out/starts.log'
i=0
while [ ! -e '$work/out/gate' ] && [ \$i -lt 600 ]; do sleep 0.05; i=\$((i+1)); done
echo finished > '$work/out/finished'
SCRIPT
chmod 755 "$work/bin/zip"
run=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$work/home" "$work/out" "$work/start"
    run=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    # A copy nobody can reach: the build folder may lie in a private one.
    cp "$program" "$work/tintwright"
    chmod 755 "$work/tintwright"
    program=$work/tintwright
    # So is the sanitizers' suppressions file, when a sanitizer build names one.
    if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
        cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
        chmod 644 "$work/lsan.supp"
        export LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$work/lsan.supp}
    fi
fi
root_theme_before=$(ls -l /Theme.txt 2>/dev/null)

# Started in a folder that is gone by the time the packager opens.
cd "$work/start" || fail "cannot enter the start folder"
unset QT_QPA_PLATFORM XDG_RUNTIME_DIR
"${run[@]}" env HOME="$work/home" PATH="$work/bin:/usr/bin:/bin" "$program" &
pid=$!
editor=$(x wait "Tintwright." 30) || fail "no editor window"
if ! cd / || ! rmdir "$work/start"; then fail "cannot remove the start folder"; fi

# File > Compile Into Text brings up the theme text window and the packager.
# The keys reach the menu that the click opens: X delivers them in order.
xdotool mousemove --window "$editor" 20 10 click 1 key Down Down Return
packager=$(x wait "Complete Project." 15) || fail "no packager window"
box=$(x wait "Project Folder" 15) || fail "no message about the start folder: $(x titles | tr "\n" ,)"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return

# Make Project, then Yes to packing the whole home folder. Without a window
# manager every window opens at the same place: the packager comes to the top.
xdotool windowraise "$packager" mousemove --window "$packager" 347 276 click 1
question=$(x wait "Make Project" 15) || fail "no question before packing the home folder: $(x titles | tr "\n" ,)"
xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key y

for _ in $(seq 1 100); do
    [ -s "$work/out/starts.log" ] && break
    sleep 0.1
done
home=$(cd "$work/home" && pwd -P)
expected="$home|-r -q -y $home/theme.txl . -x .* */.*"
[ "$(cat "$work/out/starts.log" 2>/dev/null)" = "$expected" ] ||
    fail "archiver start: '$(cat "$work/out/starts.log" 2>/dev/null)', expected '$expected'"
[ "$(od -An -c "$work/home/Theme.txt" 2>/dev/null | tr -d ' ')" = '\r\n' ] ||
    fail "Theme.txt in the home folder: '$(od -An -c "$work/home/Theme.txt" 2>/dev/null)'"
[ "$(ls -l /Theme.txt 2>/dev/null)" = "$root_theme_before" ] || fail "/Theme.txt was written"

# End the program while the archiver runs: Exit? Yes.
compile=$(x wait "Compile Theme." 5) || fail "no theme text window"
# A close request that comes while the program still holds the last box as
# modal is dropped (as a window manager would drop it): ask until it comes.
exit_box=""
for _ in 1 2 3 4 5; do
    x close "$compile"
    exit_box=$(x wait "Exit?" 3) && break
done
[ -n "$exit_box" ] || fail "no quit question: $(x titles | tr '\n' ,)"
yes_ends_program "$exit_box" 15
[ -e "$work/out/finished" ] && fail "the archiver finished before the gate opened"
touch "$work/out/gate"
for _ in $(seq 1 100); do
    [ -e "$work/out/finished" ] && break
    sleep 0.1
done
[ -e "$work/out/finished" ] || fail "the archiver did not finish after the program ended"
echo "start folder test passed"
