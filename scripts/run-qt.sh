#!/usr/bin/env bash
# Builds and starts the Linux program. Without a display it starts a virtual one, shows the
# window there, saves a screenshot, says where it is, and ends the program.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_qt
build_preset qt orvanthe-calc
program=build/qt/app/qt/orvanthe-calc

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

shot=artifacts/qt/run-screenshot.png
mkdir -p artifacts/qt
. scripts/x11-session.sh
start_display
"$program" >"$log/out" 2>&1 &
app=$!
await_window "the window did not show"
# Drawn: its fields, captions and frames show many colours, an unpainted window one or two.
drawn() {
    local colours
    colours=$(import -window "$window" png:- 2>/dev/null | identify -format %k - 2>/dev/null) || colours=0
    seen="$colours colours in the window"
    [ "$colours" -gt 16 ]
}
await "the window was not drawn" drawn
import -window root "$shot"
echo "No display: the calculator ran on the virtual display $DISPLAY; screenshot: $ROOT/$shot"
