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
. "$here/../../scripts/x11-session.sh"
start_display
start_accessibility_bus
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
