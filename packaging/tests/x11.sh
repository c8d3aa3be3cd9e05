#!/usr/bin/env bash
# The installed program on an X server (Xvfb): its main window by title,
# also when started with standard error closed and a warning to print; the
# window class its desktop entry promises and an icon; its setting where the
# manual page says; a second copy shows only the "already running" message,
# also with a runtime folder of its own or after the first copy's has been
# made read-only, with the display spelled in any way the X library reads,
# given with -display, or from a network namespace of its own; a scale
# factor far too large for the screen leaves the window's corner on it.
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
number=$(cat "$SCRATCH/display")
export DISPLAY=:$number
x_server=$DISPLAY # where the checks look, whatever a copy is given
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Mapped top-level windows of a process with a given title: ids, one a line.
windows_of() { # windows_of PID TITLE
    local id
    xwininfo -display "$x_server" -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) \"$2\": .*/\1/p" |
        while read -r id; do
            [[ $(xwininfo -display "$x_server" -id "$id") == *"Map State: IsViewable"* ]] || continue
            [ "$(xprop -display "$x_server" -id "$id" _NET_WM_PID | sed 's/.* = //')" = "$1" ] && echo "$id"
        done
}
has_window() { [ -n "$(windows_of "$1" "$2")" ]; }

# Standard error closed, as some launchers start programs, and a warning
# for Qt to print there (an unknown style): the window all the same.
"$BIN" -style nonsense >"$SCRATCH/first.log" 2>&- &
first=$!
STARTED+=("$first")
COPIES=("$first")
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

wait_until 10 test -f "$XDG_CONFIG_HOME/Lorvane Softwares/kemaris.conf" || fail "no setting in \$XDG_CONFIG_HOME"

# A second copy: a message titled "Kemaris", no main window, and it waits
# for the message to be closed. So it goes whatever runtime folder the
# second copy has, and whatever has become of the first copy's; however the
# display is spelled, where the X library here reads the spelling (libxcb
# 1.16 reads a socket's path, and no longer "unix:N"); with the display
# given as an option; and from a network namespace of its own, where the
# first copy's socket is not seen.
second_copy() { # second_copy NAME [COMMAND...]: starts the program, or the command given, with the environment given before it
    local log=$SCRATCH/${1//[^A-Za-z0-9.,=-]/_}.log
    local name=$1
    shift
    [ $# -gt 0 ] || set -- "$BIN"
    "$@" >"$log" 2>&1 &
    local second=$!
    STARTED+=("$second")
    COPIES+=("$second")
    wait_until 60 has_window "$second" Kemaris || { cat "$log" >&2; fail "$name: no message"; }
    ! has_window "$second" "$caption" || fail "$name: the second copy opened a main window"
    kill -0 "$second" 2>/dev/null || fail "$name: the second copy did not wait for its message to be closed"
    kill -0 "$first" 2>/dev/null || fail "$name: the first copy ended"
}
second_copy "second copy"
mkdir -m 0700 "$SCRATCH/runtime2" "$SCRATCH/tmp2"
XDG_RUNTIME_DIR=$SCRATCH/runtime2 TMPDIR=$SCRATCH/tmp2 second_copy "second copy, other runtime and temporary folders"
chmod 0500 "$XDG_RUNTIME_DIR"
second_copy "second copy, runtime folder read-only"
chmod 0700 "$XDG_RUNTIME_DIR"
for spelling in ":$number.0" "unix:$number" "unix:$number.0" "/tmp/.X11-unix/X$number"; do
    if xwininfo -display "$spelling" -root >/dev/null 2>&1; then
        DISPLAY=$spelling second_copy "second copy, DISPLAY=$spelling"
    else
        echo "the X library here does not read DISPLAY=$spelling"
    fi
done
DISPLAY= second_copy "second copy, -display $x_server" "$BIN" -display "$x_server"
if unshare -n true 2>/dev/null; then
    second_copy "second copy, network namespace of its own" unshare -n "$BIN"
else
    echo "no network namespace to be had here (unshare -n needs root)"
fi

# A scale factor that makes the window far larger than the screen: its top
# left corner, with its caption and menus, is on the screen.
for pid in "${COPIES[@]}"; do kill "$pid" 2>/dev/null || true; done
wait_until 10 sh -c "! kill -0 $first 2>/dev/null" || fail "the first copy did not end"
QT_SCALE_FACTOR=10 "$BIN" >"$SCRATCH/large.log" 2>&1 &
large=$!
STARTED+=("$large")
wait_until 60 has_window "$large" "$caption" || { cat "$SCRATCH/large.log" >&2; fail "no window at scale 10"; }
corner=$(xwininfo -id "$(windows_of "$large" "$caption" | head -n 1)")
x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$corner")
y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$corner")
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ "$x" -lt 1280 ] && [ "$y" -lt 1024 ] ||
    fail "at scale 10 the window's corner is at $x,$y, off the 1280x1024 screen"
echo "X11 OK: main window $window, $wm_class"
