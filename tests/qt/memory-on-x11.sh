#!/usr/bin/env bash
# The built program's memory across a burst of 2,100 real key presses on a virtual X display:
# digits, deletions, caret moves and refused letters whose digits-only box is answered each time.
# Resident and proportional set size are read after a warm-up of the same keys (fonts, glyph
# caches and the box's first showing are allocated then) and after the burst; the burst may add
# at most 3 % plus 512 KiB, the slack covering allocator arenas and pages touched but not leaked.
# Usage: memory-on-x11.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
artifacts=$2
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/x11-session.sh"
start_display
"$program" >"$log/out" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Orvanthe' | head -1) || fail "no window appeared"
xdotool windowfocus --sync "$window"

# One round is 21 key presses in the initial level field ("0" before and after it); the field
# never empties, so the one box of a round is the digits-only box of its letter.
round=(End 1 2 3 BackSpace BackSpace BackSpace Home Right 4 5 Left Delete BackSpace End 9 8 BackSpace BackSpace)
keys=0
rounds() {
    for _ in $(seq "$1"); do
        xdotool key --delay 2 "${round[@]}"
        xdotool key q
        await_windows 2 "the digits-only box did not open after $keys keys"
        xdotool key Return
        await_windows 1 "the digits-only box did not close after $keys keys"
        keys=$((keys + ${#round[@]} + 2))
    done
}
# Kilobytes resident and proportional, once the program is idle.
measure() {
    sleep 1
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    echo "$(awk '/^VmRSS:/ {print $2}' /proc/$app/status) $(awk '/^Pss:/ {print $2}' /proc/$app/smaps_rollup)"
}

rounds 10
read -r rss0 pss0 < <(measure)
warm=$keys
rounds 100
read -r rss1 pss1 < <(measure)
burst=$((keys - warm))
import -window root "$artifacts/memory-after-burst.png"
echo "warm-up $warm keys: RSS $rss0 kB, PSS $pss0 kB; after $burst more keys: RSS $rss1 kB, PSS $pss1 kB"
awk -v a="$rss0" -v b="$rss1" -v c="$pss0" -v d="$pss1" 'BEGIN { printf "ratio after/before: RSS %.4f, PSS %.4f\n", b / a, d / c }'
for pair in "RSS $rss0 $rss1" "PSS $pss0 $pss1"; do
    read -r what before after <<<"$pair"
    limit=$((before + before * 3 / 100 + 512))
    [ "$after" -le "$limit" ] || fail "$what grew from $before kB to $after kB (limit $limit kB)"
done
[ "$(windows)" -eq 1 ] || fail "the window is gone"
