#!/usr/bin/env bash
# Builds the Windows program and starts it under Wine: on your display when DISPLAY is set, else on
# a virtual display of its own, where it takes a screenshot, says where it is, and closes again.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_packages g++-mingw-w64-x86-64-posix wine wine64 fonts-wine fonts-liberation xvfb xauth x11-utils fonts-arphic-uming \
    imagemagick
mkdir -p build artifacts/win32
cmake --preset windows >build/windows-build.log 2>&1 || { tail -20 build/windows-build.log; exit 1; }
cmake --build --preset windows -j 1 --target OrvantheCalc >>build/windows-build.log 2>&1 ||
    { grep -E "error|FAILED" build/windows-build.log | head -20; exit 1; }
EXE=build/windows/app/win32/OrvantheCalc.exe

if [ -n "${DISPLAY:-}" ]; then
    ORV_DISPLAY=$DISPLAY ORV_WINE_WM=1 exec tests/win32/wine-run.sh "$EXE"
fi

XVFB_PID="" APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    WINEPREFIX="$ROOT/build/windows/wine-96" wineserver -k 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
start_xvfb 1280x1024 build/windows-xvfb-run.log
export ORV_DISPLAY=$DISPLAY
tests/win32/wine-run.sh "$EXE" >build/windows-run.log 2>&1 &
APP_PID=$!
# The first start also creates the Wine prefix.
for _ in $(seq 120); do
    sleep 1
    DISPLAY=$ORV_DISPLAY xwininfo -root -tree 2>/dev/null | grep -q "Orvanthe" && break
done
sleep 2
DISPLAY=$ORV_DISPLAY import -window root artifacts/win32/run.png
echo "No DISPLAY: ran the program on a virtual display; screenshot: artifacts/win32/run.png"
