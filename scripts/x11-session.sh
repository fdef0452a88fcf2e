# Shared by the scripts that run the Linux program on a virtual X display of their own. Source it;
# it sets $log (a scratch folder), $xvfb, $bus and $app (the processes it
# or the script starts), and a cleanup on exit that stops those and only those.
#   start_display             Xvfb on a free display, waited for; exports DISPLAY
#   start_accessibility_bus   the AT-SPI bus on the session bus, waited for
#   windows                   how many of the program's windows are visible
#   await_windows N WHY       waits for N of them, or fails with WHY
#   close_and_await_exit W    closes window W as a window manager would; exit code 0 or fail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
log=$(mktemp -d)
xvfb= bus= app=
cleanup() {
    # The display number is free again only once the server has exited.
    for pid in $app $bus $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$log"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

start_display() {
    start_xvfb 1024x768 "$log/xvfb" || fail "no virtual display"
    xvfb=$XVFB_PID
    unset QT_QPA_PLATFORM
}

a11y_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
        grep -q 'unix:'
}

start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$log/bus" 2>&1 &
    bus=$!
    # The program looks for the accessibility bus once, at start: it must be there first.
    for _ in $(seq 100); do a11y_bus && break; sleep 0.1; done
    a11y_bus || fail "the accessibility bus did not start: $(cat "$log/bus")"
}

windows() { xdotool search --onlyvisible --name 'Orvanthe' 2>/dev/null | wc -l; }

# Waits up to 5 s for exactly $1 of the program's windows to be visible; fails with the rest.
await_windows() {
    local want=$1
    shift
    for _ in $(seq 250); do [ "$(windows)" -eq "$want" ] && return 0; sleep 0.02; done
    fail "$*"
}

# Asks window $1 to close as a window manager's close button does (close-window.py beside the
# calling test, in $here); the program ($app) must then end, with exit code 0. $2 prefixes failures.
close_and_await_exit() {
    local window=$1 what=${2:+$2: } rc
    python3 "$here/close-window.py" "$window"
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "${what}the program did not end after its window was closed"
    set +e
    wait "$app"
    rc=$?
    set -e
    app=
    [ "$rc" -eq 0 ] || fail "${what}exit code $rc: $(cat "$log/out")"
}
