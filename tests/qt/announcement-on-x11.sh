#!/usr/bin/env bash
# What a screen reader hears of the results over AT-SPI, on a virtual X display and a private
# session bus, while the player types and picks elsewhere: each action that changes results is
# said once, after its handler, as one notification naming each changed result and its new text;
# an action that changes none says nothing. What the result fields send themselves is printed.
# Usage: announcement-on-x11.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ORV_IN_SESSION:-}" ]; then
    exec env ORV_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
. "$here/../../scripts/x11-session.sh"
start_display
start_accessibility_bus
/usr/bin/python3 "$here/heard.py" >"$log/heard" 2>&1 &
helpers=$!
listening() { seen="the listener said: $(cat "$log/heard")"; grep -qx listening "$log/heard"; }
await "the listener did not start" listening
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$log/out" 2>&1 &
app=$!
await_window "no window appeared"
focus "$window"

: >"$log/expected"
# After the keys given, the notification said is the text given, and all said so far are those
# expected: none for an action that changed no result, none twice.
said_after() {
    local text=$1
    shift
    [ "$#" -eq 0 ] || xdotool key "$@"
    echo "said|$text" >>"$log/expected"
    await "\"$text\" was not said after $*" said_so_far
}
said_so_far() {
    grep '^said|' "$log/heard" >"$log/said" || true
    seen="said: $(tr '\n' ';' <"$log/said") wanted: $(tr '\n' ';' <"$log/expected")"
    cmp -s "$log/expected" "$log/said"
}

# The initial level has the focus: "0" after its "0", then "5".
said_after "经验消耗： 100922320" End 0
said_after "经验消耗： 100921329" 5
# Skill mode by keyboard on the mode list: both results in one notification.
said_after "经验消耗： 13209726，信誉消耗： 3361550" Tab Tab Down
# The bonus, which skill mode ignores, and ×1 say nothing; ×2 says both products. Had the bonus
# said anything, it would stand before ×2's.
xdotool key Tab space
said_after "经验消耗： 26419452，信誉消耗： 6723100" Tab Tab Tab Down
cat "$log/heard"
echo "said once for each change, nothing for the bonus: $(tr '\n' ';' <"$log/said")"
