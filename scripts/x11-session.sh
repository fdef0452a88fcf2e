# Shared by the scripts that run the Linux program on a virtual X display of their own. Source it;
# it sets $log (a scratch folder), $app and $helpers (the processes the script starts: the program,
# then anything else of its own), and a cleanup on exit that stops those, then what lib.sh's
# stop_started stops (the display and the accessibility bus), and only those.
#   start_display             Xvfb on a free display, waited for; exports DISPLAY
#   start_accessibility_bus   the AT-SPI bus on the session bus, waited for
#   await WHAT CHECK ARGS...  runs CHECK ARGS until it succeeds; fails with WHAT and what it last saw
#   windows                   how many of the program's windows are visible
#   await_windows N WHAT      waits for N of them
#   await_window WHAT         waits for the program's one window and sets $window to it
#   focus W                   gives window W the input focus, as a window manager would, waited for
#   await_box WHAT            waits for a box over $window, ready for keys; sets $box to it
#   tree_shows LINE...        the accessibility tree (in $log/tree) has every line given
#   close_and_await_exit W    closes window W as a window manager would; exit code 0 or fail
# A script that reads what a screen reader reads is sourced with ORV_SESSION_BUS=1 set on the
# line: it then first runs again, with its arguments, on a private session bus of its own.
if [ -n "${ORV_SESSION_BUS:-}" ] && { [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ORV_IN_SESSION:-}" ]; }; then
    exec env ORV_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
log=$(mktemp -d)
scratch "$log"
app= helpers=
cleanup() {
    for pid in $app $helpers; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    stop_started
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Seconds any wait for the program lasts at most. Every wait ends as soon as what it waits for has
# happened; this bound only tells a hang from a slow answer, so it is far beyond what the slowest
# machine under load takes.
deadline=60

# Runs CHECK ARGS until it succeeds. CHECK may leave in $seen what it found instead, for the
# failure after $deadline seconds.
await() {
    local what=$1 end=$((SECONDS + deadline))
    shift
    seen=
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || fail "$what (after $deadline s, ${seen:-nothing seen})"
        sleep 0.02
    done
}

start_display() {
    start_xvfb 1024x768 "$log/xvfb" || fail "no virtual display"
    unset QT_QPA_PLATFORM
}

# True once the launcher owns the accessibility bus's name on the session bus and gives the bus's
# address. Asks whether the name has an owner first: a call to the name itself would have the
# session bus start a second launcher of its own.
a11y_bus() {
    seen="the launcher said: $(cat "$log/bus" 2>/dev/null)"
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
        grep -q 'unix:'
}

start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$log/bus" 2>&1 &
    started $!
    # The program looks for the accessibility bus once, at start: it must be there first.
    await "the accessibility bus did not start" a11y_bus
}

windows() { xdotool search --onlyvisible --name 'Orvanthe' 2>/dev/null | wc -l; }

windows_are() {
    local n
    n=$(windows)
    seen="$n of the program's windows visible"
    [ "$n" -eq "$1" ]
}

# Waits for exactly $1 of the program's windows to be visible; fails with the rest.
await_windows() {
    local want=$1
    shift
    await "$*" windows_are "$want"
}

window_shown() {
    windows_are 1 && return 0
    seen+="; the program said: $(cat "$log/out" 2>/dev/null)"
    # Whether the display's own server is there to be reached, for a program that could not.
    local socket=/tmp/.X11-unix/X${DISPLAY#:}
    seen+="; the display's server $(kill -0 "$XVFB_PID" 2>/dev/null && echo runs || echo "has ended")"
    seen+=", its socket $([ -S "$socket" ] && echo is there || echo "is gone"), it said: $(tail -n 5 "$log/xvfb" 2>/dev/null)"
    return 1
}

await_window() {
    await "$1" window_shown
    window=$(xdotool search --onlyvisible --name 'Orvanthe')
}

has_focus() {
    local focused
    focused=$(xdotool getwindowfocus -f 2>/dev/null) || focused=
    seen="the focus is on ${focused:-no window}"
    [ "$focused" = "$1" ]
}

# The X server sends the program its focus change before any key pressed after it.
focus() {
    xdotool windowfocus "$1" 2>"$log/focus" || fail "window $1 cannot take the focus: $(cat "$log/focus")"
    await "window $1 did not take the focus" has_focus "$1"
}

box_has_focus() {
    windows_are 2 || return 1
    box=$(xdotool search --onlyvisible --name 'Orvanthe' 2>/dev/null | grep -vx "$window")
    [ -n "$box" ] && has_focus "$box"
}

# Qt gives a box the focus once the server has shown it: a key pressed before then would go to
# the window the box blocks, and be lost.
await_box() { await "$*" box_has_focus; }

# The program's accessibility tree, as accessible-tree.py beside the calling test (in $here)
# prints it, read into $log/tree; then true if it has every line given.
tree_shows() {
    /usr/bin/python3 "$here/accessible-tree.py" orvanthe-calc >"$log/tree" 2>"$log/tree.err" ||
        { seen="no accessibility tree: $(cat "$log/tree.err")"; return 1; }
    local line
    for line in "$@"; do
        grep -qxF -- "$line" "$log/tree" || { seen="no line '$line' in:"$'\n'"$(cat "$log/tree")"; return 1; }
    done
}

program_ended() {
    seen="the program still runs"
    ! kill -0 "$app" 2>/dev/null
}

# Asks window $1 to close as a window manager's close button does (close-window.py beside the
# calling test, in $here); the program ($app) must then end, with exit code 0. $2 prefixes failures.
close_and_await_exit() {
    local window=$1 what=${2:+$2: } rc
    python3 "$here/close-window.py" "$window"
    await "${what}the program did not end after its window was closed" program_ended
    set +e
    wait "$app"
    rc=$?
    set -e
    app=
    [ "$rc" -eq 0 ] || fail "${what}exit code $rc: $(cat "$log/out")"
}
