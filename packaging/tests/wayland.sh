#!/usr/bin/env bash
# The installed program on a Wayland compositor (Weston, headless): Qt's
# Wayland platform shows its main window with its title and the application
# id (which names its desktop entry and so its icon), and a second copy
# shows only the "already running" message. Skipped only where Weston
# cannot start.
. "$(dirname "$0")/common.sh"

skip() {
    echo "SKIP: $*"
    exit 77
}

command -v weston >/dev/null || skip "weston is not installed (Debian package weston)"
install_tree
scratch_user
unset DISPLAY QT_QPA_PLATFORM

# Weston with a socket of its own in the scratch runtime folder.
socket=kemaris-test
weston --backend=headless-backend.so --socket=$socket --idle-time=0 --log="$SCRATCH/weston.log" &
STARTED+=($!)
weston_pid=$!
wait_until 30 test -S "$XDG_RUNTIME_DIR/$socket" ||
    { cat "$SCRATCH/weston.log" >&2; skip "Weston's headless backend did not start (log above)"; }
kill -0 "$weston_pid" 2>/dev/null || { cat "$SCRATCH/weston.log" >&2; skip "Weston ended at start (log above)"; }

# With WAYLAND_DEBUG the client logs every request it sends, e.g.
#   -> xdg_toplevel@15.set_title("Kemaris v2.10")
start_copy() { # start_copy LOG: starts a copy, sets COPY
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client "$BIN" >"$1" 2>&1 &
    COPY=$!
    STARTED+=("$COPY")
}
sent() { grep -qF -- "$2" "$1"; } # sent LOG REQUEST
shown() { # shown LOG TITLE: a toplevel with that title that got a buffer
    sent "$1" ".set_title(\"$2\")" && grep -qE -- '-> wl_surface@[0-9]+\.attach\(wl_buffer@' "$1"
}

start_copy "$SCRATCH/first.log"
first=$COPY
if ! wait_until 60 shown "$SCRATCH/first.log" "$caption"; then
    grep -v '^\[' "$SCRATCH/first.log" >&2 || true
    fail "no toplevel \"$caption\" on Wayland (client messages above)"
fi
sent "$SCRATCH/first.log" ".set_app_id(\"$KEMARIS_APP_ID\")" || fail "the toplevel's app id is not $KEMARIS_APP_ID"

start_copy "$SCRATCH/second.log"
second=$COPY
wait_until 60 shown "$SCRATCH/second.log" Kemaris || fail "the second copy shows no message on Wayland"
! sent "$SCRATCH/second.log" ".set_title(\"$caption\")" || fail "the second copy opened a main window"
kill -0 "$second" 2>/dev/null || fail "the second copy did not wait for its message to be closed"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
echo "Wayland OK: $(grep -oF "set_title(\"$caption\")" "$SCRATCH/first.log" | head -n 1)," \
    "$(grep -oF "set_app_id(\"$KEMARIS_APP_ID\")" "$SCRATCH/first.log" | head -n 1)"
