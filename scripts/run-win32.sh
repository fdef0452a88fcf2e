#!/usr/bin/env bash
# Builds the Windows program and starts it under Wine: on your display when DISPLAY is set, else on
# a virtual display of its own, where it takes a screenshot, says where it is, and closes again.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_win32
mkdir -p artifacts/win32
build_preset win32 OrvantheCalc
EXE=build/win32/app/win32/OrvantheCalc.exe

if [ -n "${DISPLAY:-}" ]; then
    ORV_DISPLAY=$DISPLAY ORV_WINE_WM=1 exec scripts/wine-run.sh "$EXE"
fi

started_wine build/win32/wine-96
start_xvfb 1280x1024 build/win32-xvfb-run.log
export ORV_DISPLAY=$DISPLAY
scripts/wine-run.sh "$EXE" >build/win32-run.log 2>&1 &
APP_PID=$!
started "$APP_PID"
# Screenshots until one shows the window drawn whole (the first start also creates the Wine
# prefix, so it may take a minute); a window that never shows within 5 minutes is a failure.
shot=artifacts/win32/run.png
for _ in $(seq 1500); do
    kill -0 "$APP_PID" 2>/dev/null || { echo "the program ended: $(tail -5 build/win32-run.log)" >&2; exit 1; }
    DISPLAY=$ORV_DISPLAY import -window root "$shot"
    python3 tests/win32/run-shows-window.py "$shot" >build/win32-run-check.log 2>&1 && break
    sleep 0.2
done
python3 tests/win32/run-shows-window.py "$shot" >/dev/null 2>&1 ||
    { echo "the window did not show: $(cat build/win32-run-check.log)" >&2; exit 1; }
echo "No DISPLAY: ran the program on a virtual display; screenshot: $shot"
