#!/usr/bin/env bash
# What a screen reader learns about the running program over AT-SPI, on a virtual X display and
# a private session bus: the window is a frame with the title, every field and list has its own
# name, and the results are read-only with their text.
# Usage: accessibility-on-x11.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ORV_IN_SESSION:-}" ]; then
    exec env ORV_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
export DISPLAY=:92
log=$(mktemp -d)
xvfb= bus= app=
cleanup() {
    for pid in $app $bus $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$log"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$log/xvfb" 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# Our own server, not one still shutting down on the same number.
kill -0 "$xvfb" 2>/dev/null && xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY: $(cat "$log/xvfb")"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$log/bus" 2>&1 &
bus=$!
# The program looks for the accessibility bus once, at start: it must be there first.
a11y_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
        grep -q 'unix:'
}
for _ in $(seq 100); do a11y_bus && break; sleep 0.1; done
a11y_bus || fail "the accessibility bus did not start: $(cat "$log/bus")"
unset QT_QPA_PLATFORM
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$log/out" 2>&1 &
app=$!
/usr/bin/python3 "$here/accessible-tree.py" orvanthe-calc >"$log/tree" 2>"$log/tree.err" ||
    fail "no accessibility tree: $(cat "$log/tree.err")"
cat "$log/tree"
for line in \
    'frame|Orvanthe经验计算器(110级版)||' \
    'text|初始等级||0' \
    'text|目标等级||110' \
    'combo box|计算类型||' \
    'check box|1.5倍||' \
    'text|经验消耗|read-only|0' \
    'text|信誉消耗|read-only|0' \
    'combo box|倍数修正||'; do
    grep -qxF "$line" "$log/tree" || fail "missing: $line"
done
