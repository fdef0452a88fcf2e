#!/usr/bin/env bash
# Builds the Windows program with mingw-w64 and runs all of its tests under Wine on a virtual
# display of its own: the portable tests built for Windows, the window tests that drive the real
# OrvantheCalc.exe at 96 and at 144 DPI, and the resources read back from the .exe; the same for
# the 32-bit .exe as far as this machine runs it; then the README's run command, without a display.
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

# Builds a preset's program and tests (log: build/PRESET-build.log).
build_preset() {
    local preset=$1
    echo "Building the $preset preset (log: build/$preset-build.log)"
    cmake --preset "$preset" >"build/$preset-build.log" 2>&1 || { tail -20 "build/$preset-build.log"; return 1; }
    cmake --build --preset "$preset" -j 1 >>"build/$preset-build.log" 2>&1 ||
        { grep -E "error|FAILED" "build/$preset-build.log" | head -20; return 1; }
}

# Builds a preset and runs all its tests under Wine (log: build/PRESET-test.log), its screenshots
# in artifacts/win32/ (the 32-bit program's in artifacts/win32/i686/).
build_and_test() {
    local preset=$1 shots=artifacts/win32 status=0
    [ "$preset" = windows ] || shots=artifacts/win32/i686
    mkdir -p "$shots"
    build_preset "$preset" || return 1
    echo "Testing the $preset preset under Wine on $ORV_DISPLAY (log: build/$preset-test.log)"
    rm -f "$shots"/*.bmp
    # Where the window tests save their screenshots, as Wine names the folder (drive Z: is /).
    local where="Z:$(pwd -P)/$shots"
    ORV_ARTIFACTS=${where//\//\\} ctest --preset "$preset" -j 1 >"build/$preset-test.log" 2>&1 || status=$?
    for bmp in "$shots"/*.bmp; do
        [ -e "$bmp" ] && convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
    done
    if [ "$status" -ne 0 ]; then
        sed -n '/The following tests FAILED/,$p' "build/$preset-test.log"
        grep -E "Failure|Expected|Actual|Which is|FAILED  \]" "build/$preset-test.log" | head -40
    fi
    grep -E "tests passed|tests failed" "build/$preset-test.log" | tail -1
    echo "Screenshots: $(ls "$shots"/*.png 2>/dev/null | tr '\n' ' ')"
    return "$status"
}

status=0
build_and_test windows || status=1

# The 32-bit program: built, its file checked, and its window tests run where this machine's
# kernel runs 32-bit x86 programs (Wine's 32-bit half needs that; some kernels are built without).
if runs_32bit_x86; then
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        dpkg --add-architecture i386
        unset ORV_APT_UPDATED
    fi
    need_packages g++-mingw-w64-i686-posix wine32:i386
    build_and_test windows32 || status=1
else
    need_packages g++-mingw-w64-i686-posix
    echo "This machine's kernel runs no 32-bit x86 program: the 32-bit program is built and its file checked;"
    echo "its window tests cannot run here."
    # The version as the build states it, from its cache.
    { build_preset windows32 &&
        /usr/bin/python3 tests/win32/resources_test.py build/windows32/app/win32/OrvantheCalc.exe app/icon/icon.txt i686 \
            "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows32/CMakeCache.txt)"; } || status=1
fi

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
