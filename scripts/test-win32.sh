#!/usr/bin/env bash
# Builds the Windows program with mingw-w64 and runs all of its tests under Wine on a virtual
# display of its own: the portable tests built for Windows, the window tests that drive the real
# OrvantheCalc.exe at 96 and at 144 DPI, and the resources read back from the .exe; then the
# README's run command for it, without a display.
# Installs what it needs. Logs go to build/windows-*.log; screenshots to artifacts/win32/.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_packages g++-mingw-w64-x86-64-posix wine wine64 fonts-wine fonts-liberation xvfb xauth x11-utils fonts-arphic-uming \
    python3-pefile imagemagick

XVFB_PID=""
cleanup() {
    # Only what this script started: its display, and the Wine servers of its own prefixes.
    for prefix in build/windows/wine-*/; do
        [ -d "$prefix" ] && WINEPREFIX="$ROOT/$prefix" wineserver -k 2>/dev/null || true
    done
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

mkdir -p build artifacts/win32
start_xvfb 1280x1024 build/windows-xvfb.log
export ORV_DISPLAY=$DISPLAY

echo "Building the Windows program (log: build/windows-build.log)"
cmake --preset windows >build/windows-build.log 2>&1 || { tail -20 build/windows-build.log; exit 1; }
cmake --build --preset windows -j 1 >>build/windows-build.log 2>&1 || { grep -E "error|FAILED" build/windows-build.log | head -20; exit 1; }

echo "Testing under Wine on $ORV_DISPLAY (log: build/windows-test.log)"
rm -f artifacts/win32/*.bmp
status=0
# Where the window tests save their screenshots, as Wine names the folder (drive Z: is /).
artifacts="Z:$(pwd -P)/artifacts/win32"
export ORV_ARTIFACTS=${artifacts//\//\\}
ctest --preset windows -j 1 >build/windows-test.log 2>&1 || status=$?
for bmp in artifacts/win32/*.bmp; do
    [ -e "$bmp" ] && convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done
if [ "$status" -ne 0 ]; then
    sed -n '/The following tests FAILED/,$p' build/windows-test.log
    grep -E "Failure|Expected|Actual|Which is|FAILED  \]" build/windows-test.log | head -40
fi
grep -E "tests passed|tests failed" build/windows-test.log | tail -1

# The README's command for the Windows program, as a user without a display runs it: it must show
# the window on the virtual display it starts and save the screenshot that says so.
echo "Running scripts/run.sh windows without a display (log: build/windows-run-command.log)"
cleanup
XVFB_PID=""
rm -f artifacts/win32/run.png
if env -u DISPLAY -u ORV_DISPLAY scripts/run.sh windows >build/windows-run-command.log 2>&1 &&
    python3 tests/win32/run-shows-window.py artifacts/win32/run.png >>build/windows-run-command.log 2>&1; then
    echo "scripts/run.sh windows showed the window"
else
    echo "scripts/run.sh windows did not show the window:"
    tail -5 build/windows-run-command.log
    status=1
fi
echo "Screenshots: $(ls artifacts/win32/*.png 2>/dev/null | tr '\n' ' ')"
exit "$status"
