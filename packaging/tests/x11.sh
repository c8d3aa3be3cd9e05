#!/usr/bin/env bash
# The installed program on an X server (Xvfb): its main window by title,
# with the window class its desktop entry promises and an icon; its setting
# and lock where the manual page says; a second copy shows only the
# "already running" message.
. "$(dirname "$0")/common.sh"
need Xvfb xvfb
need xwininfo x11-utils
need xprop x11-utils

install_tree
scratch_user
desktop=$DEST/usr/share/applications/$KEMARIS_APP_ID.desktop

# An X server of our own on a free display number, which it reports on fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$SCRATCH/display" 2>"$SCRATCH/xvfb.log" &
STARTED+=($!)
wait_until 30 test -s "$SCRATCH/display" || { cat "$SCRATCH/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=:$(cat "$SCRATCH/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Mapped top-level windows of a process with a given title: ids, one a line.
windows_of() { # windows_of PID TITLE
    local id
    xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) \"$2\": .*/\1/p" | while read -r id; do
        [[ $(xwininfo -id "$id") == *"Map State: IsViewable"* ]] || continue
        [ "$(xprop -id "$id" _NET_WM_PID | sed 's/.* = //')" = "$1" ] && echo "$id"
    done
}
has_window() { [ -n "$(windows_of "$1" "$2")" ]; }

"$BIN" >"$SCRATCH/first.log" 2>&1 &
first=$!
STARTED+=("$first")
wait_until 60 has_window "$first" "$caption" ||
    { cat "$SCRATCH/first.log" >&2; fail "no window \"$caption\" from the installed program"; }
window=$(windows_of "$first" "$caption" | head -n 1)

# WM_CLASS(STRING) = "kemaris", "Kemaris": the class is what task bars match
# the desktop entry's StartupWMClass with.
wm_class=$(xprop -id "$window" WM_CLASS)
wm_class_name=$(sed 's/.*, "\(.*\)"$/\1/' <<<"$wm_class")
[ "$wm_class_name" = "$(desktop_value "$desktop" StartupWMClass)" ] ||
    fail "$wm_class; the desktop entry says StartupWMClass=$(desktop_value "$desktop" StartupWMClass)"
[[ $(xprop -id "$window" _NET_WM_ICON) == *"Icon ("* ]] || fail "the main window has no icon"

[ -f "$XDG_RUNTIME_DIR/kemaris.lock" ] || fail "no lock in \$XDG_RUNTIME_DIR"
wait_until 10 test -f "$XDG_CONFIG_HOME/Lorvane Softwares/kemaris.conf" || fail "no setting in \$XDG_CONFIG_HOME"

# The second copy: a message titled "Kemaris", no main window, and it waits
# for the message to be closed.
"$BIN" >"$SCRATCH/second.log" 2>&1 &
second=$!
STARTED+=("$second")
wait_until 60 has_window "$second" Kemaris ||
    { cat "$SCRATCH/second.log" >&2; fail "the second copy shows no message"; }
! has_window "$second" "$caption" || fail "the second copy opened a main window"
kill -0 "$second" 2>/dev/null || fail "the second copy did not wait for its message to be closed"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
echo "X11 OK: main window $window, $wm_class"
