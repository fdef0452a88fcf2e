#!/usr/bin/env bash
# Builds the calculator and its toolkits' floors and runs every benchmark, printing one table:
# start-up to the window drawn, key to result drawn, memory after start and after 1,000 keys (Qt 6
# and Win32 under Wine, each beside its floors, in alternating runs on a virtual X display of its
# own; Wine with its server running and from a cold server), the handler's time per keystroke in
# process, and the programs' sizes. Installs what it needs. The table also lands in
# artifacts/bench/table.txt.
# The floors, per toolkit: an empty window; an edit field echoed into a second one (the least that
# shows a key's effect); the window's own controls at their places in the same fonts with no
# behaviour (start-up's and memory's target, within 1.05 x); for Qt also those controls with the
# initial level echoed into the result (the key's target, within 1.1 x; Win32's is the echo floor).
#   --short   a few pairs only: proves that every benchmark still runs; its figures mean little
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_qt bench
need_win32 bench

pairs=15 warmup=2 keys=40 memory_keys=1000 memory_runs=3 cold_pairs=15
# Qt's start-up is near its floor's: with 15 rounds its median moved between runs by more than the
# distance to its target, so it takes 60, with a quarter of the keys each (600 keys, as Wine's).
qt_pairs=60 qt_keys=10
if [ "${1:-}" = "--short" ]; then
    pairs=3 warmup=1 keys=10 memory_keys=100 memory_runs=1 cold_pairs=2 qt_pairs=3
fi

build_preset qt orvanthe-calc qt-EmptyWindow qt-EchoWindow qt-ControlsWindow qt-ControlsEchoWindow desktop_bench
build_preset win32 OrvantheCalc EmptyWindow EchoWindow ControlsWindow
build_preset bench handler_bench

L=build/qt W=build/win32
out=artifacts/bench
mkdir -p "$out"
rows=$(mktemp) runtime=$(mktemp -d)
# A prefix of the benchmark's own (a copy of the build's), whose Wine server it starts and stops.
# The launcher becomes the program, whose own process is measured and ended.
export ORV_WINE_SLOT=bench ORV_WINE_EXEC=1 XDG_RUNTIME_DIR=$runtime
export WINEPREFIX=$ROOT/build/win32/wine-96-bench
started_wine build/win32/wine-96-bench
scratch "$rows" "$runtime"
start_xvfb 1280x1024 build/bench-xvfb.log
export ORV_DISPLAY=$DISPLAY
unset QT_QPA_PLATFORM

bench() { "$L/bench/desktop/desktop_bench" --warmup "$warmup" --keys "$keys" --memory-keys "$memory_keys" \
    --memory-runs "$memory_runs" "$@" >>"$rows"; }

echo "Qt 6: the calculator beside its floors"
bench --toolkit "Qt 6" --pairs "$qt_pairs" --keys "$qt_keys" --calculator "$L/app/qt/orvanthe-calc" \
    --empty "$L/bench/floor/qt/qt-EmptyWindow" --echo "$L/bench/floor/qt/qt-EchoWindow" \
    --controls "$L/bench/floor/qt/qt-ControlsWindow" --controls-echo "$L/bench/floor/qt/qt-ControlsEchoWindow"

echo "Win32 under Wine: the calculator beside its floors, the Wine server running"
# The first start creates the prefix; then a server of its own that stays for the warm runs.
scripts/wine-run.sh cmd /c exit >build/bench-wine.log 2>&1
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p >/dev/null 2>&1 </dev/null
win32=(--calculator "$W/app/win32/OrvantheCalc.exe" --empty "$W/bench/floor/win32/EmptyWindow.exe"
    --echo "$W/bench/floor/win32/EchoWindow.exe" --controls "$W/bench/floor/win32/ControlsWindow.exe"
    --launcher scripts/wine-run.sh)
bench --toolkit "Win32 (Wine)" --label "server running" --pairs "$pairs" "${win32[@]}"

echo "Win32 under Wine: start-up from a cold server"
bench --toolkit "Win32 (Wine)" --label "cold server" --pairs "$cold_pairs" --measure startup "${win32[@]}" \
    --before-each "wineserver -k 2>/dev/null; wineserver -w; true"

echo "In process: the handler's time per keystroke"
build/bench/bench/handler_bench --benchmark_format=json --benchmark_out="$out/handler.json" \
    ${1:+--benchmark_min_time=0.05} >/dev/null

scripts/bench-web.sh ${1:+--short} >>"$rows"

echo
/usr/bin/python3 bench/table.py --rows "$rows" --handler "$out/handler.json" \
    --exe "$W/app/win32/OrvantheCalc.exe" "$W/bench/floor/win32/EmptyWindow.exe" "$W/bench/floor/win32/EchoWindow.exe" \
    "$W/bench/floor/win32/ControlsWindow.exe" \
    --linux "$L/app/qt/orvanthe-calc" "$L/bench/floor/qt/qt-EmptyWindow" "$L/bench/floor/qt/qt-EchoWindow" \
    "$L/bench/floor/qt/qt-ControlsWindow" |
    tee "$out/table.txt"
