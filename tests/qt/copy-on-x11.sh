#!/usr/bin/env bash
# Copying a result from the built program on a virtual X display of its own, by real X input: a
# result field reached by Tab, or double-clicked, has its whole number selected, so Ctrl+C or the
# context menu's Copy puts exactly the text it shows (as a screen reader reads it over AT-SPI) on
# the X11 clipboard, read by xclip; a digit and Backspace typed into it change nothing.
# Usage: copy-on-x11.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
ORV_SESSION_BUS=1 . "$here/../../scripts/x11-session.sh"
start_display
start_accessibility_bus
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$log/out" 2>&1 &
app=$!
await_window "no window appeared"
read -r left top < <(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    END {print x, y}')
focus "$window"

# What stands on the clipboard before each copy, owned by an xclip of our own until the program
# takes the clipboard over (which ends it): text no result can show.
before='before the copy'
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
holds() {
    seen="the clipboard holds '$(clipboard)'"
    [ "$(clipboard)" = "$1" ]
}
clear_clipboard() {
    printf %s "$before" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    helpers+=" $!"
    await "xclip did not take the clipboard" holds "$before"
}
# The result's text as a screen reader reads it: field $1 of the tree's lines (经验消耗 or 信誉消耗).
result() { /usr/bin/python3 "$here/accessible-tree.py" orvanthe-calc | awk -F'|' -v n="$1" '$1 == "text" && $2 == n {print $4}'; }
# The program's windows on the screen: its own, and an open menu.
popup_shown() {
    local n
    n=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)
    seen="$n of the program's windows visible"
    [ "$n" -ge 2 ]
}
popup_gone() { ! popup_shown; }
# The screen point on the digits of a result, which stand at the field's left: client places of
# Edit3 and Edit4 in the window, 121 x 24.
on_digits() { case $1 in 经验消耗) echo $((left + 48 + 12)) $((top + 124)) ;; 信誉消耗) echo $((left + 264 + 12)) $((top + 124)) ;; esac; }

# The skill mode, so that both results hold numbers of several digits: Tab from the initial level
# to the mode list, and Down.
xdotool key Tab Tab Down
await "the skill mode gave no results" tree_shows 'text|经验消耗|read-only|13209866' 'text|信誉消耗|read-only|3361550'

# Each row: the result, how it is selected, how copied. Each field is selected while none of it is.
# Tab goes on from the mode list over the check box to the first result.
while read -r name selected copied; do
    shown=$(result "$name")
    [ -n "$shown" ] || fail "no text for $name in the tree"
    clear_clipboard
    case $selected in
        tab) xdotool key Tab Tab ;;
        double-click)
            read -r x y < <(on_digits "$name")
            xdotool mousemove "$x" "$y" click --repeat 2 1
            ;;
    esac
    case $copied in
        ctrl+c) xdotool key ctrl+c ;;
        menu)
            xdotool click 3
            await "no context menu on $name" popup_shown
            xdotool key c
            await "the context menu on $name stayed open" popup_gone
            ;;
    esac
    await "$name selected by $selected, copied by $copied" holds "$shown"

    # Read-only: a digit over the selection and Backspace leave the text; selecting all and
    # copying afterwards shows it whole, once the program has taken those keys.
    clear_clipboard
    xdotool type 7
    xdotool key BackSpace ctrl+a ctrl+c
    await "$name after typing 7 and Backspace" holds "$shown"
    [ "$(result "$name")" = "$shown" ] || fail "$name shows '$(result "$name")' after typing, not '$shown'"
    echo "$name selected by $selected, copied by $copied: '$shown'"
done <<'ROWS'
经验消耗 tab ctrl+c
信誉消耗 double-click ctrl+c
经验消耗 double-click menu
ROWS

close_and_await_exit "$window"
echo "copied each result whole; exit code 0"
