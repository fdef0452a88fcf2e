#!/usr/bin/env bash
# What a screen reader learns about the running program over AT-SPI, on a virtual X display and
# a private session bus: the window is a frame with the title, every field has its own name, the
# results are read-only with their text; each list is named by its chosen entry, offers its
# entries with the chosen one selected, and is labelled or described; a pick by keyboard or by
# mouse is read back, also once the list is closed again, and is announced.
# Usage: accessibility-on-x11.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
ORV_SESSION_BUS=1 . "$here/../../scripts/x11-session.sh"
start_display
start_accessibility_bus
reader() { /usr/bin/python3 "$here/accessible-tree.py" orvanthe-calc "$@"; }
# Listening before the program starts, so that it announces every change from its start on.
/usr/bin/python3 "$here/accessible-tree.py" orvanthe-calc --listen >"$log/heard" 2>&1 &
helpers=$!
listening() { seen="the listener said: $(cat "$log/heard")"; grep -qx listening "$log/heard"; }
await "the listener did not start" listening
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$log/out" 2>&1 &
app=$!
# Every line given must come to be in the tree; $1 says after what.
expect() {
    local after=$1
    shift
    await "$after" tree_shows "$@"
}
# The program's windows on the screen: its own, and an open list.
shown() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
list_on_screen() { local n; n=$(shown); seen="$n of the program's windows visible"; [ "$n" -ge 2 ]; }
entries() {  # list N, entry K chosen, then the entries
    local n=$1 chosen=$2 line="list $1" i=0
    shift 2
    for e in "$@"; do line+="|$([ "$i" -eq "$chosen" ] && echo '*')$e"; i=$((i + 1)); done
    echo "$line"
}
modes=(人物升级经验 技能升级经验)
factors=(×1 ×2 ×3 ×4 ×5 ×6 ×7)

expect "at start" \
    'frame|Orvanthe经验计算器(110级版)||' \
    'text|初始等级||0' \
    'text|目标等级||110' \
    'check box|1.5倍||' \
    'text|经验消耗|read-only|0' \
    'text|信誉消耗|read-only|0' \
    'combo box|人物升级经验||' "$(entries 1 0 "${modes[@]}")" 'list 1 description|计算类型' \
    'combo box|×1||' "$(entries 2 0 "${factors[@]}")" 'list 2 labelled by|倍数修正' 'list 1 open|no' 'list 2 open|no'

await_window "no window appeared"
focus "$window"

# By keyboard: Tab from the initial level to the mode list (2) and on to the factor list (4 more);
# Down picks the next entry of a closed list.
xdotool key Tab Tab Down
expect "mode picked by keyboard" "combo box|${modes[1]}||" "$(entries 1 1 "${modes[@]}")"
xdotool key Tab Tab Tab Tab Down Down
expect "factor picked by keyboard" "combo box|${factors[2]}||" "$(entries 2 2 "${factors[@]}")"

# By mouse: a click opens the list, a click on an entry picks it and closes the list.
pick() {  # list N, entry
    read -r x y < <(reader --where "$1") || fail "list $1 has no place on the screen"
    xdotool mousemove "$x" "$y" click 1
    await "list $1 did not open on the screen" list_on_screen
    read -r x y < <(reader --where "$1" "$2") || fail "list $1 did not open"
    xdotool mousemove "$x" "$y" click 1
}
pick 2 "${factors[5]}"
expect "factor picked by mouse" "combo box|${factors[5]}||" "$(entries 2 5 "${factors[@]}")" 'list 2 open|no'
pick 1 "${modes[0]}"
expect "mode picked by mouse" "combo box|${modes[0]}||" "$(entries 1 0 "${modes[@]}")" 'list 1 open|no' \
    "combo box|${factors[5]}||" "$(entries 2 5 "${factors[@]}")"

cat "$log/tree"

# Each pick was announced as the list's new name, in order; Down twice announces ×2 on the way to ×3.
printf 'name of combo box|%s\n' "${modes[1]}" "${factors[2]}" "${factors[5]}" "${modes[0]}" >"$log/expected"
announced_in_order() {
    grep '^name of combo box|' "$log/heard" >"$log/announced" || true
    grep -vxF "name of combo box|${factors[1]}" "$log/announced" | uniq >"$log/announced.picks" || true
    seen="announced: $(cat "$log/announced"), wanted: $(cat "$log/expected")"
    cmp -s "$log/expected" "$log/announced.picks"
}
await "the picks were not announced" announced_in_order
echo "lists read, picked by keyboard and mouse, announced: $(tr '\n' ';' <"$log/announced")"
