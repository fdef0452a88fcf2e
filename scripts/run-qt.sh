#!/usr/bin/env bash
# Builds and starts the Linux program. Without a display it starts a virtual one, shows the
# window there, saves a screenshot, says where it is, and ends the program.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_qt
build_preset linux orvanthe-calc
program=build/linux/app/qt/orvanthe-calc

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

shot=artifacts/qt/run-screenshot.png
mkdir -p artifacts/qt
. scripts/x11-session.sh
start_display
"$program" &
app=$!
sleep 2
kill -0 "$app" 2>/dev/null || { echo "the program ended at once" >&2; exit 1; }
import -window root "$shot"
echo "No display: the calculator ran on the virtual display $DISPLAY; screenshot: $ROOT/$shot"
