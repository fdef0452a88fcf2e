#!/usr/bin/env bash
# The built program on a virtual X display with a dark desktop theme, as a player has one: Qt's
# qt6ct platform theme with its "darker" colour scheme, whose fields are #3d3d3d. Each result band
# is drawn on the field's dark ground in an ink that reads there (4.5 : 1 at least), and the three
# bands stay three colours.
# Usage: dark-theme-on-x11.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"
. "$here/../../scripts/x11-session.sh"
start_display

scheme=/usr/share/qt6ct/colors/darker.conf
[ -f "$scheme" ] || fail "no qt6ct colour scheme at $scheme"
mkdir -p "$log/config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" >"$log/config/qt6ct/qt6ct.conf"
# Text drawn unsmoothed, so that the glyphs carry the ink itself.
XDG_CONFIG_HOME=$log/config FONTCONFIG_FILE=$here/../../scripts/unsmoothed-fonts.conf QT_QPA_PLATFORMTHEME=qt6ct \
    "$program" >"$log/out" 2>&1 &
app=$!
await_window "no window appeared"
info=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")

# Edit3's inside: its client place in its group box (48,112; 121 x 24), less the frame.
field="115x18+$((left + 51))+$((top + 115))"
# Reads the field from the screen: "GROUND INK RATIO", the commonest colour, the one furthest from
# it, and their contrast ratio.
read_field() {
    import -window root "$log/screen.png"
    convert "$log/screen.png" -crop "$field" -depth 8 txt:- | python3 -c '
import re, sys
counts = {}
for line in sys.stdin:
    m = re.search(r"#([0-9A-Fa-f]{6})", line)
    if m and not line.startswith("#"):
        counts[m.group(1)] = counts.get(m.group(1), 0) + 1
rgb = lambda h: [int(h[i:i + 2], 16) for i in (0, 2, 4)]
ground = max(counts, key=counts.get)
ink = max(counts, key=lambda c: sum(abs(a - b) for a, b in zip(rgb(c), rgb(ground))))
def lum(h):
    v = [c / 255 for c in rgb(h)]
    v = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in v]
    return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2]
hi, lo = sorted((lum(ground), lum(ink)), reverse=True)
print("#" + ground, "#" + ink, "%.2f" % ((hi + 0.05) / (lo + 0.05)))'
}
# Once the field shows an ink other than $before on the dark ground.
new_ink() {
    read -r ground ink ratio < <(read_field)
    seen="ink $ink on $ground, $ratio : 1"
    [ "$ground" = "#3D3D3D" ] && [ "$ink" != "$before" ] && [ "$ink" != "$ground" ]
}

focus "$window"
xdotool key Tab
# Target levels 20, 30 and 110 from level 0: 29621 (blue), 159029 (green), 100922320 (red).
before=none inks=()
for target in 20 30 110; do
    xdotool key Home shift+End
    xdotool type "$target"
    await "no new ink in the experience field for target $target" new_ink
    python3 -c "import sys; sys.exit(0 if float('$ratio') >= 4.5 else 1)" ||
        fail "target $target: the result is drawn in $ink on $ground, $ratio : 1"
    echo "target $target: $ink on $ground, $ratio : 1"
    inks+=("$ink")
    before=$ink
done
[ "${inks[0]}" != "${inks[2]}" ] || fail "the blue and the red band are both drawn in ${inks[0]}"
cp "$log/screen.png" "$artifacts/window-x11-dark.png"
close_and_await_exit "$window"
echo "passed: each band readable on the dark field"
