#!/usr/bin/env bash
# Builds the Windows program with mingw-w64 and runs all of its tests under Wine: the portable
# tests built for Windows, the window tests that drive the real OrvantheCalc.exe at 96 and at
# 144 DPI, and the resources read back from the .exe; the same for the 32-bit .exe as far as this
# machine runs it; then the README's run command, without a display. The window tests run side by
# side, one per virtual display of its own (as many displays as the machine has cores), each
# display with Wine prefixes of its own. Installs what it needs. Logs go to build/windows-*.log;
# screenshots to artifacts/win32/.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_win32 test

displays=()

# The displays the window tests take turns on, offered to CTest as its "display" resource: one
# each, with the id "dNUMBER" for the display :NUMBER.
mkdir -p build artifacts/win32
spec=$ROOT/build/windows-displays.json
for i in $(seq "$(cpu_count)"); do
    start_xvfb 1280x1024 "build/windows-xvfb-$i.log"
    displays+=("d${DISPLAY#:}")
done
export ORV_DISPLAY=$DISPLAY
printf '{"id": "%s", "slots": 1}\n' "${displays[@]}" | paste -sd, |
    sed 's/.*/{"version": {"major": 1, "minor": 0}, "local": [{"display": [&]}]}/' >"$spec"

# Each display's prefixes, made before any test runs: the build's prefixes first (their servers
# ended, so that nothing writes to them while they are copied), then a copy of each per display.
prepare_prefixes() {
    local dpi display pids=()
    for dpi in 96 144; do
        ORV_WINE_DPI=$dpi tests/win32/wine-run.sh cmd /c exit &
        pids+=($!)
    done
    wait "${pids[@]}" || return 1
    pids=()
    for dpi in 96 144; do WINEPREFIX="$ROOT/build/windows/wine-$dpi" wineserver -w; done
    for display in "${displays[@]}"; do
        for dpi in 96 144; do
            CTEST_RESOURCE_GROUP_0_DISPLAY="id:$display" ORV_WINE_DPI=$dpi tests/win32/wine-run.sh cmd /c exit &
            pids+=($!)
        done
    done
    local pid
    for pid in "${pids[@]}"; do wait "$pid" || return 1; done
}

# Runs all of a built preset's tests under Wine (log: build/PRESET-test.log), its screenshots in
# artifacts/win32/ (the 32-bit program's in artifacts/win32/i686/).
test_preset() {
    local preset=$1 shots=artifacts/win32 status=0
    [ "$preset" = windows ] || shots=artifacts/win32/i686
    mkdir -p "$shots"
    echo "Testing the $preset preset under Wine on ${#displays[@]} displays (log: build/$preset-test.log)"
    rm -f "$shots"/*.bmp
    # Where the window tests save their screenshots, as Wine names the folder (drive Z: is /).
    local where="Z:$(pwd -P)/$shots"
    ORV_ARTIFACTS=${where//\//\\} ctest --preset "$preset" -j "${#displays[@]}" --resource-spec-file "$spec" \
        >"build/$preset-test.log" 2>&1 || status=$?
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

# The 32-bit program's window tests run where this machine's kernel runs 32-bit x86 programs
# (Wine's 32-bit half needs that; some kernels are built without). Everything is installed before
# the first prefix is made, which then has the 32-bit half too.
if runs_32bit_x86; then
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        dpkg --add-architecture i386
        unset ORV_APT_UPDATED
    fi
    need_packages wine32:i386
    presets=(windows windows32)
else
    presets=(windows)
fi

status=0
# The prefixes are made while the programs build.
prepare_prefixes >build/windows-prefixes.log 2>&1 &
prefixes=$!
build_preset windows || status=1
build_preset windows32 || status=1
wait "$prefixes" || { echo "the Wine prefixes could not be made: $(tail -5 build/windows-prefixes.log)"; exit 1; }
started_wine build/windows/wine-*/
if [ "$status" -eq 0 ]; then
    for preset in "${presets[@]}"; do test_preset "$preset" || status=1; done
fi
if [ "${#presets[@]}" -eq 1 ]; then
    echo "This machine's kernel runs no 32-bit x86 program: the 32-bit program is built and its file checked;"
    echo "its window tests cannot run here."
    # The version as the build states it, from its cache.
    if /usr/bin/python3 tests/win32/resources_test.py build/windows32/app/win32/OrvantheCalc.exe app/icon/icon.txt i686 \
        "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows32/CMakeCache.txt)"; then
        echo "windows32 resources: passed"
    else
        echo "windows32 resources: FAILED"
        status=1
    fi
fi

# The README's command for the Windows program, as a user without a display runs it: it must show
# the window on the virtual display it starts and save the screenshot that says so.
echo "Running scripts/run.sh windows without a display (log: build/windows-run-command.log)"
stop_started
rm -f artifacts/win32/run.png
if env -u DISPLAY -u ORV_DISPLAY scripts/run.sh windows >build/windows-run-command.log 2>&1 &&
    python3 tests/win32/run-shows-window.py artifacts/win32/run.png >>build/windows-run-command.log 2>&1; then
    echo "scripts/run.sh windows: passed, it showed the window"
else
    echo "scripts/run.sh windows: FAILED, it did not show the window:"
    tail -5 build/windows-run-command.log
    status=1
fi
echo "Screenshots: $(ls artifacts/win32/*.png 2>/dev/null | tr '\n' ' ')"
exit "$status"
