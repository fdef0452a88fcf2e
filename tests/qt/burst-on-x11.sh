#!/usr/bin/env bash
# A burst of random player actions as real X input to the built program on a virtual display:
# mouse clicks into the fields, caret keys, typed keys, list picks and check box clicks, every
# box answered with Return when it opens. Every box the model predicts must open, none may be
# left open, and at the end the four fields read over AT-SPI must show what the model predicts
# (the plan ends with valid levels typed and a multiplier picked, so the results then reflect the
# mode, bonus and multiplier the burst left).
# Usage: burst-on-x11.sh PROGRAM PLAN ARTIFACT_DIR
# ORV_BURST_SEED and ORV_BURST_STEPS choose another run; the test runs 500 steps (about two and
# a half minutes); ORV_BURST_STEPS=2000 takes about ten.
set -euo pipefail
program=$1
plan=$2
artifacts=$3
here=$(cd "$(dirname "$0")" && pwd)
seed=${ORV_BURST_SEED:-20261216}
steps=${ORV_BURST_STEPS:-500}
mkdir -p "$artifacts"
ORV_SESSION_BUS=1 . "$here/../../scripts/x11-session.sh"
fail() { echo "FAIL: $*" >&2; echo "replay: ORV_BURST_SEED=$seed ORV_BURST_STEPS=$steps" >&2; exit 1; }
start_display
start_accessibility_bus
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$log/out" 2>&1 &
app=$!
await_window "no window appeared"
# The program's windows on the screen: its own, a box, and an open list, which alone has no name.
shown() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
lists_open() {
    local all named
    all=$(shown)
    named=$(windows)
    seen="$all of the program's windows visible, $named of them named"
    [ $((all - named)) -eq "$1" ]
}
focus "$window"
"$plan" "$seed" "$steps" >"$log/plan"
echo "seed $seed, $steps steps ($(grep -c '^L' "$log/plan") list picks, $(awk '$1 == "S" {n += $3} END {print n}' "$log/plan") boxes predicted)"

step=0 boxes=0 answered=0
# Answers the boxes the step just finished must open, one after the other.
answer() {
    for _ in $(seq "$boxes"); do
        await_box "step $step: a predicted box did not open"
        xdotool key Return
        await_windows 1 "step $step: the box did not close"
        # With no window manager nobody gives the focus back; one would.
        focus "$window"
        answered=$((answered + 1))
    done
    boxes=0
}
start=$(date +%s.%N)
picking=
while read -r kind rest; do
    case $kind in
        S) answer
           read -r step boxes <<<"$rest"
           (( step % 250 )) || echo "step $step, $answered boxes answered" ;;
        X) xdotool ${rest//WINDOW/$window}
           # The keys that pick in an open list close it; the next input is for the window again.
           if [ -n "$picking" ]; then
               await "step $step: the list did not close" lists_open 0
               picking=
           fi ;;
        # The open list is one more window of the program's.
        L) await "step $step: the list did not open" lists_open 1
           picking=1 ;;
        V) answer; echo "$rest" >>"$log/expected" ;;
    esac
done <"$log/plan"
# The last input picks a multiplier: once the fields show what the model predicts for it, the
# program has handled everything sent.
field() { awk -F'|' -v n="$1" '$1 == "text" && $2 == n {print ($4 == "" ? "-" : $4)}' "$log/tree"; }
as_predicted() {
    local pair component name want got
    tree_shows || return 1
    for pair in "Edit1 初始等级" "Edit2 目标等级" "Edit3 经验消耗" "Edit4 信誉消耗"; do
        read -r component name <<<"$pair"
        want=$(awk -v c="$component" '$1 == c {print $2}' "$log/expected")
        got=$(field "$name")
        [ "$got" = "$want" ] || { seen="$component ($name) shows '$got', the model predicts '$want'"; return 1; }
    done
}
await "the fields at the end are not as predicted" as_predicted
elapsed=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
import -window root "$artifacts/burst-x11.png"
[ "$(windows)" -eq 1 ] || fail "a box is open after the burst"
echo "$step steps of real X input in $elapsed s, $answered boxes opened as predicted and answered; fields at the end as predicted:"
grep '^text' "$log/tree"
