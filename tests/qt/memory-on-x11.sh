#!/usr/bin/env bash
# The built program's memory across a burst of 2,100 real key presses on a virtual X display:
# digits, deletions, caret moves and refused letters whose digits-only box is answered each time.
# The memory the program owns alone is read after a warm-up of the same keys (fonts, glyph caches
# and the box's first showing are allocated then) and after the burst, each time once the last
# box has closed and the fields, read as a screen reader reads them, show what the keys left.
#
# Two figures, which nothing another process does can move:
# - the bytes the C allocator holds in use for the program, as the allocator itself counts them
#   (the probe PROBE, loaded into the program, reports them). Holding on to one small block for
#   each key press shows in this figure at once.
# - the program's private anonymous memory: heap, stacks and the pages of its libraries it has
#   written to, in memory or swapped out (Anonymous and Swap of its private mappings in smaps; the
#   memory it shares with the X server to draw in is left out). This covers memory taken past the
#   allocator too, and a leak once it outgrows the pages the allocator had free. The
#   kernel gathers no huge pages for the program (khugepaged would fill a 2 MiB page around a few
#   pages in use), so this figure moves only by the 4 KiB pages the program itself touches.
# Resident and proportional sizes would not do: they count pages of files shared with other
# processes, which memory pressure takes away and fault-around brings back, and a shared page's
# proportion changes whenever another process that maps it starts or ends.
#
# The burst may add 64 bytes a key press to the bytes in use (131 KiB): room for what grows with
# the keys by design (a field keeps each edit for its undo, some 16 bytes in a list that doubles
# as it grows), which a program that keeps a small block for each key typed exceeds. And 128 bytes
# a key press to the pages (262 KiB): room for pages the allocator touches anew as its free lists
# shift.
# Usage: memory-on-x11.sh PROGRAM PROBE ARTIFACT_DIR
set -euo pipefail
program=$1
probe=$2
artifacts=$3
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
ORV_SESSION_BUS=1 . "$here/../../scripts/x11-session.sh"
start_display
start_accessibility_bus
# PR_SET_THP_DISABLE (41) holds on for the program the launcher becomes, under the same process id.
small_pages=(/usr/bin/python3 -c 'import ctypes, os, sys
libc, n = ctypes.CDLL(None, use_errno=True), ctypes.c_ulong
if libc.prctl(41, n(1), n(0), n(0), n(0)) != 0: sys.exit("prctl: " + os.strerror(ctypes.get_errno()))
os.execvp(sys.argv[1], sys.argv[1:])')
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${small_pages[@]}" env LD_PRELOAD="$probe" ORV_HEAP_REPORT="$log/heap" \
    "$program" >"$log/out" 2>&1 &
app=$!
await_window "no window appeared"
thp=$(awk '$1 == "THP_enabled:" {print $2}' "/proc/$app/status")
[ "${thp:-0}" = 0 ] || fail "the kernel may gather huge pages for the program (THP_enabled: $thp)"
focus "$window"

# One round is 21 key presses in the initial level field ("0" before and after it); the field
# never empties, so the one box of a round is the digits-only box of its letter.
round=(End 1 2 3 BackSpace BackSpace BackSpace Home Right 4 5 Left Delete BackSpace End 9 8 BackSpace BackSpace)
keys=0
rounds() {
    for _ in $(seq "$1"); do
        xdotool key --delay 2 "${round[@]}"
        xdotool key q
        await_box "the digits-only box did not open after $keys keys"
        xdotool key Return
        await_windows 1 "the digits-only box did not close after $keys keys"
        focus "$window"
        keys=$((keys + ${#round[@]} + 2))
    done
}
reports=0
reported() {
    local n
    n=$(cat "$log/heap" 2>/dev/null | wc -l)
    seen="$n reports"
    [ "$n" -ge "$reports" ]
}
# Once the program has handled every key (the box has closed and the fields show the levels the
# keys left and the results for them, $@), sets $heap to the bytes its allocator holds in use and
# $pages to the kilobytes of its private anonymous memory.
measure() {
    await "after $keys keys the window does not show what the keys left" tree_shows \
        'text|初始等级||0' 'text|目标等级||110' "$@"
    reports=$((reports + 1))
    kill -USR1 "$app" 2>/dev/null || fail "the program ended"
    await "the program's allocator gave no count" reported
    heap=$(sed -n "${reports}p" "$log/heap")
    pages=$(awk '/^[0-9a-f]+-[0-9a-f]+ / {private = substr($2, 4, 1) == "p"}
        private && /^(Anonymous|Swap):/ {kb += $2} END {print kb}' "/proc/$app/smaps")
}

rounds 10
measure
heap0=$heap pages0=$pages warm=$keys
# The same levels after the burst show the same results.
mapfile -t results < <(grep -E '^text\|(经验消耗|信誉消耗)\|' "$log/tree")
[ "${#results[@]}" -eq 2 ] || fail "the results are not in the tree: $(cat "$log/tree")"
rounds 100
measure "${results[@]}"
burst=$((keys - warm))
import -window root "$artifacts/memory-after-burst.png"
heap_limit=$((heap0 + burst * 64))
pages_limit=$((pages0 + burst * 128 / 1024))
echo "after a warm-up of $warm keys: $heap0 bytes in use, $pages0 kB of private anonymous memory;" \
    "after $burst more keys: $heap bytes in use ($((heap - heap0)) more, limit $heap_limit)," \
    "$pages kB ($((pages - pages0)) more, limit $pages_limit)"
[ "$heap" -le "$heap_limit" ] || fail "the bytes in use grew from $heap0 to $heap (limit $heap_limit)"
[ "$pages" -le "$pages_limit" ] || fail "the private anonymous memory grew from $pages0 kB to $pages kB (limit $pages_limit kB)"
[ "$(windows)" -eq 1 ] || fail "the window is gone"
