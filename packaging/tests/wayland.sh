#!/usr/bin/env bash
# The installed program on a Wayland compositor (Weston, headless): Qt's
# Wayland platform shows its main window with its title and the application
# id (which names its desktop entry and so its icon), and a second copy
# shows only the "already running" message, also when it names the
# compositor's socket by its full path, or by a path through a link.
# Skipped only where Weston cannot start.
. "$(dirname "$0")/common.sh"

skip() {
    echo "SKIP: $*"
    exit 77
}

command -v weston >/dev/null || skip "weston is not installed (Debian package weston)"
need weston-debug weston
install_tree
scratch_user
unset DISPLAY QT_QPA_PLATFORM

# Weston with a socket of its own in the scratch runtime folder, and its
# debug protocol on, so that weston-debug can ask it what it shows.
socket=kemaris-test
weston --backend=headless-backend.so --socket=$socket --idle-time=0 --debug --log="$SCRATCH/weston.log" \
    2>"$SCRATCH/weston.err" &
STARTED+=($!)
weston_pid=$!
wait_until 30 test -S "$XDG_RUNTIME_DIR/$socket" ||
    { cat "$SCRATCH/weston.log" >&2; skip "Weston's headless backend did not start (log above)"; }
kill -0 "$weston_pid" 2>/dev/null || { cat "$SCRATCH/weston.log" >&2; skip "Weston ended at start (log above)"; }

# The compositor's own account of the windows it shows: its scene graph has
# a line for each mapped window (Weston 10 to 14), e.g.
#   View 0 (role xdg_toplevel, PID 4711, surface ID 13, top-level window
#   'Kemaris v2.10' of com.lorvanesoftwares.Kemaris, 0x55d0c1a2b3c0):
# (on one line). A window is in it once the client has given it content.
views() { # views PID: the lines of that client's top-level windows
    local scene
    scene=$(WAYLAND_DISPLAY=$socket timeout 10 weston-debug scene-graph 2>>"$SCRATCH/weston-debug.err") || true
    grep -F "PID $1," <<<"$scene" | grep -F "role xdg_toplevel" || true
}
shown() { [[ $(views "$1") == *"top-level window '$2'"* ]]; } # shown PID TITLE

start_copy() { # start_copy LOG [WAYLAND_DISPLAY]: starts a copy, sets COPY
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=${2:-$socket} "$BIN" >"$1" 2>&1 &
    COPY=$!
    STARTED+=("$COPY")
}

start_copy "$SCRATCH/first.log"
first=$COPY
if ! wait_until 60 shown "$first" "$caption"; then
    cat "$SCRATCH/first.log" "$SCRATCH/weston-debug.err" >&2
    WAYLAND_DISPLAY=$socket timeout 10 weston-debug scene-graph >&2 || true
    fail "no top-level window \"$caption\" on Wayland (program's output and Weston's scene graph above)"
fi
window=$(views "$first" | grep -F "'$caption'" | head -n 1)
[[ $window == *"'$caption' of $KEMARIS_APP_ID,"* ]] || fail "the window's app id is not $KEMARIS_APP_ID: $window"

ln -s "$XDG_RUNTIME_DIR" "$SCRATCH/runtime-link"
copy=0
for name in "$socket" "$XDG_RUNTIME_DIR/$socket" "$SCRATCH/runtime-link/$socket"; do
    copy=$((copy + 1))
    start_copy "$SCRATCH/second-$copy.log" "$name"
    second=$COPY
    wait_until 60 shown "$second" Kemaris ||
        { cat "$SCRATCH/second-$copy.log" >&2; fail "WAYLAND_DISPLAY=$name: the second copy shows no message"; }
    ! shown "$second" "$caption" || fail "WAYLAND_DISPLAY=$name: the second copy opened a main window"
    kill -0 "$second" 2>/dev/null || fail "WAYLAND_DISPLAY=$name: the second copy did not wait for its message"
    kill -0 "$first" 2>/dev/null || fail "WAYLAND_DISPLAY=$name: the first copy ended"
    kill "$second"
done
echo "Wayland OK:$(sed 's/^[[:space:]]*View [0-9]* (/ /; s/, 0x[0-9a-f]*)://' <<<"$window")"
