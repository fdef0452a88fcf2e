#!/usr/bin/env bash
# Builds the Windows program with mingw-w64 and runs all of its tests under Wine: the portable
# tests built for Windows, the window tests that drive the real OrvantheCalc.exe at 96 and at
# 144 DPI, and the resources read back from the .exe, for the 64-bit program on a 64-bit
# Windows 10 and for the 32-bit program on a 32-bit Windows 7; then the README's run command,
# without a display. The window tests run side by side, one per virtual display of its own (as
# many displays as the machine has cores), each display with Wine prefixes of its own.
# Where the machine's kernel runs no 32-bit x86 program, Wine's 32-bit half runs under qemu's
# user-mode emulation (ORV_I386=emulated asks for that anywhere). Installs what it needs. Logs go
# to build/win32-*.log; screenshots to artifacts/win32/ (the 32-bit program's in i686/).
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_win32 test
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    # Under the lock of the package installs, which may run beside this script.
    flock /var/lock/orv-apt.lock dpkg --add-architecture i386
    unset ORV_APT_UPDATED
fi
need_packages wine32:i386

# Without 32-bit x86 in the kernel, the script goes on in a user and mount namespace of its own,
# whose private binfmt_misc (kernel 6.7 or later) hands 32-bit x86 programs to qemu: the machine's
# own handlers stay as they are, and nothing is left behind when the script ends.
if [ -z "${ORV_I386_EMULATED:-}" ] && { [ "${ORV_I386:-}" = emulated ] || ! runs_32bit_x86; }; then
    need_i386_emulator
    exec unshare --user --map-root-user --mount env ORV_I386_EMULATED=1 bash "$0" "$@"
fi
if [ -n "${ORV_I386_EMULATED:-}" ]; then
    register_i386_emulator
    echo "Wine's 32-bit half runs under $(qemu-i386-static --version | head -n 1)"
fi

displays=()

# The displays the window tests take turns on, each taken by one test at a time (ORV_WINE_DISPLAYS,
# scripts/wine-run.sh), with the id "dNUMBER" for the display :NUMBER.
mkdir -p build artifacts/win32
for i in $(seq "$(cpu_count)"); do
    start_xvfb 1280x1024 "build/win32-xvfb-$i.log"
    displays+=("d${DISPLAY#:}")
done
export ORV_DISPLAY=$DISPLAY

# Each display's prefixes, made before any test runs: the build's prefixes first, for the 64-bit
# and the 32-bit Windows at each DPI (their servers ended, so that nothing writes to them while
# they are copied), then a copy of each per display, made anew for every run.
prepare_prefixes() {
    local arch dpi display pid pids=()
    rm -rf build/win32/wine*-d*
    echo "The build's prefixes"
    for arch in win64 win32; do
        for dpi in 96 144; do
            ORV_WINE_ARCH=$arch ORV_WINE_DPI=$dpi scripts/wine-run.sh cmd /c exit &
            pids+=($!)
        done
    done
    for pid in "${pids[@]}"; do wait "$pid" || return 1; done
    pids=()
    for prefix in build/win32/wine-96 build/win32/wine-144 build/win32/wine32-96 build/win32/wine32-144; do
        WINEPREFIX="$ROOT/$prefix" wineserver -w
    done
    echo "A copy of each for the displays ${displays[*]}"
    for display in "${displays[@]}"; do
        first_starts "$display" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || return 1; done
}

# A display's four copies started once, one after another: a Wine prefix's first start brings up
# its server and services, and some thirty of them at once on a busy machine (the 32-bit ones
# emulated) were seen to be killed before they were up. One that fails all the same is started
# once more from a stopped server, and the log says so.
first_starts() {
    local display=$1 arch dpi prefix
    for arch in win64 win32; do
        for dpi in 96 144; do
            prefix=build/win32/wine$([ "$arch" = win64 ] || echo 32)-$dpi-$display
            ORV_WINE_SLOT=$display ORV_DISPLAY=:${display#d} ORV_WINE_ARCH=$arch ORV_WINE_DPI=$dpi \
                scripts/wine-run.sh cmd /c exit && continue
            echo "The first start in $prefix failed; once more, from a stopped server"
            WINEPREFIX="$ROOT/$prefix" wineserver -k 2>/dev/null || true
            WINEPREFIX="$ROOT/$prefix" wineserver -w 2>/dev/null || true
            ORV_WINE_SLOT=$display ORV_DISPLAY=:${display#d} ORV_WINE_ARCH=$arch ORV_WINE_DPI=$dpi \
                scripts/wine-run.sh cmd /c exit || return 1
        done
    done
}

# Runs the tests of both built presets in one go, side by side on the displays (log:
# build/win32-test.log; the 32-bit program's tests are named i686/...), their screenshots in
# artifacts/win32/ (the 32-bit program's in artifacts/win32/i686/).
test_presets() {
    local shots=artifacts/win32 tests=build/win32-tests status=0 bmp
    mkdir -p "$shots/i686" "$tests"
    printf 'subdirs("%s")\n' "$ROOT/build/win32" "$ROOT/build/win32-i686" >"$tests/CTestTestfile.cmake"
    echo "Testing the win32 and win32-i686 presets under Wine on ${#displays[@]} displays (log: build/win32-test.log)"
    rm -f "$shots"/*.bmp "$shots"/i686/*.bmp
    # Where the window tests save their screenshots, as Wine names the folder (drive Z: is /).
    local where="Z:$(pwd -P)/$shots"
    # No more tests at once than there are displays: a window test always finds one free.
    ORV_ARTIFACTS=${where//\//\\} ORV_WINE_DISPLAYS="${displays[*]}" ctest --test-dir "$tests" --output-on-failure \
        -j "${#displays[@]}" >build/win32-test.log 2>&1 || status=$?
    for bmp in "$shots"/*.bmp "$shots"/i686/*.bmp; do
        [ -e "$bmp" ] && convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
    done
    if [ "$status" -ne 0 ]; then
        sed -n '/The following tests FAILED/,$p' build/win32-test.log
        grep -E "Failure|Expected|Actual|Which is|FAILED  \]" build/win32-test.log | head -40
    fi
    if ! grep -E "tests passed|tests failed" build/win32-test.log | tail -1; then
        # CTest ended before its summary (it could not start, or was ended): what it said last.
        echo "CTest ended with exit code $status and no summary; the end of its log:"
        tail -n 25 build/win32-test.log
        df -h . | tail -n 1 | awk '{ print "Free on the build'"'"'s disk: " $4 " of " $2 }'
    fi
    echo "Screenshots: $(ls "$shots"/*.png "$shots"/i686/*.png 2>/dev/null | tr '\n' ' ')"
    return "$status"
}

status=0
# The prefixes are made while the programs build.
started_wine 'build/win32/wine*/'
prepare_prefixes >build/win32-prefixes.log 2>&1 &
prefixes=$!
build_preset win32 || status=1
build_preset win32-i686 || status=1
wait "$prefixes" || { echo "the Wine prefixes could not be made: $(tail -5 build/win32-prefixes.log)"; exit 1; }
if [ "$status" -eq 0 ]; then
    test_presets || status=1
fi

# The README's command for the Windows program, as a user without a display runs it: it must show
# the window on the virtual display it starts and save the screenshot that says so.
echo "Running scripts/run.sh win32 without a display (log: build/win32-run-command.log)"
stop_started
# The displays' copies of the prefixes are made anew for every run: gone once their servers are,
# some hundred megabytes each, four for every core.
rm -rf build/win32/wine*-d*
rm -f artifacts/win32/run.png
if env -u DISPLAY -u ORV_DISPLAY scripts/run.sh win32 >build/win32-run-command.log 2>&1 &&
    python3 tests/win32/run-shows-window.py artifacts/win32/run.png >>build/win32-run-command.log 2>&1; then
    echo "scripts/run.sh win32: passed, it showed the window"
else
    echo "scripts/run.sh win32: FAILED, it did not show the window:"
    tail -5 build/win32-run-command.log
    status=1
fi
echo "Screenshots: $(ls artifacts/win32/*.png 2>/dev/null | tr '\n' ' ')"
exit "$status"
