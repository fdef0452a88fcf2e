#!/usr/bin/env bash
# The built program on a virtual X display of its own, driven by real X input: the window
# appears titled, of fixed size and centred; typing recalculates; a letter opens the digits-only
# box in the middle of the screen wherever the window stands; asked to close as a window manager would, the program ends with exit code 0. The window
# carries the program's icon in its sizes and the class its desktop entry names.
# Usage: program-on-x11.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
title='Orvanthe经验计算器(110级版)'
mkdir -p "$artifacts"
. "$here/../../scripts/x11-session.sh"
start_display

"$program" >"$log/out" 2>&1 &
app=$!
await_window "no window appeared"

name=$(xprop -id "$window" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//')
[ "$name" = "$title" ] || fail "title is '$name'"
info=$(xwininfo -id "$window")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
[ "$width x $height" = "530 x 164" ] || fail "client size is $width x $height"
[ "$left,$top" = "$(( (1024 - 530) / 2 )),$(( (768 - 164) / 2 ))" ] || fail "not centred: at $left,$top"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'minimum size: 530 by 164' <<<"$hints" || fail "no fixed minimum size: $hints"
grep -q 'maximum size: 530 by 164' <<<"$hints" || fail "no fixed maximum size: $hints"
# Motif hints: flags, functions, decorations. Neither minimise (function 0x8, decoration 0x20) nor
# maximise (0x10, 0x40) is offered; closing (function 0x20) is.
read -r flags functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
(( (flags & 3) == 3 )) || fail "no Motif functions and decorations given: $flags"
(( (functions & 0x18) == 0 && (functions & 0x20) != 0 )) || fail "window functions $functions"
(( (decorations & 0x60) == 0 )) || fail "window decorations $decorations"

# Task bars show the icon the window carries and match the window to its entry by its class. The
# program gives its window the icon just after the first frame.
carries_icon() { xprop -id "$window" _NET_WM_ICON | grep -q '='; }
await "the window got no icon" carries_icon
python3 "$here/window-icon.py" "$window" "$here/../../app/icon/icon.txt" 16 32 48 128 || fail "window icon"
entry="$here/../../app/qt/orvanthe-calc.desktop"
wm_class=$(xprop -id "$window" WM_CLASS | sed 's/^[^=]*= //')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$wm_class" = "\"orvanthe-calc\", \"$startup_class\"" ] ||
    fail "WM_CLASS is $wm_class; the desktop entry orvanthe-calc.desktop names class '$startup_class'"

# The initial level field has the focus; "5" after its "0" makes the experience cost red.
focus "$window"
xdotool key End
xdotool type 5
# Once the result has been drawn.
red_result() {
    import -window root "$artifacts/window-x11.png"
    local red
    red=$(convert "$artifacts/window-x11.png" -crop "530x164+$left+$top" -fuzz 12% -fill white -opaque '#FF0000' \
        -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:)
    seen="$red red pixels"
    [ "$red" -gt 20 ]
}
await "no red result text on the screen" red_result
# The results stand on the window colour, white, inside their frames (client places of Edit3 and
# Edit4 in their group boxes, 121 x 24, less the frame).
for place in 48,112 264,112; do
    x=$((left + ${place%,*} + 3)) y=$((top + ${place#*,} + 3))
    # sed reads to the end: with head, sort could be left writing to a closed pipe, a failure under pipefail.
    ground=$(convert "$artifacts/window-x11.png" -crop "115x18+$x+$y" -format %c histogram:info:- |
        sort -rn | sed -n 1p | grep -o '#[0-9A-F]\{6\}')
    [ "$ground" = "#FFFFFF" ] || fail "a result at $place stands on $ground, not the window colour white"
done

# The digits-only box stands in the middle of the screen, also with the window moved to a corner.
xdotool windowmove "$window" 20 20
at_corner() {
    local place
    place=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x "," y}')
    seen="the window at $place"
    [ "$place" = 20,20 ]
}
await "the window did not move to 20,20" at_corner
focus "$window"
xdotool type a
await_box "the digits-only box did not open"
read -r bx by bw bh < <(xwininfo -id "$box" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
(( (2 * bx + bw - 1024) * (2 * bx + bw - 1024) <= 4 && (2 * by + bh - 768) * (2 * by + bh - 768) <= 4 )) ||
    fail "the digits-only box ($bw x $bh at $bx,$by) is not in the middle of the 1024 x 768 screen"
import -window root "$artifacts/digits-only-x11.png"
xdotool key Return
await_windows 1 "the digits-only box did not close"
# Ctrl chords that Windows turns into control characters are refused the same way.
for chord in ctrl+bracketleft ctrl+shift+asciicircum ctrl+shift+underscore ctrl+space; do
    focus "$window"
    xdotool key "$chord"
    await_box "$chord opened no digits-only box"
    xdotool key Return
    await_windows 1 "the digits-only box after $chord did not close"
done

close_and_await_exit "$window"
echo "window $width x $height at $left,$top titled '$name'; typed; with the window at 20,20 the box $bw x $bh at $bx,$by; exit code 0"
echo "screenshot: $artifacts/window-x11.png"
