#!/usr/bin/env bash
# Builds and runs every test on a fresh Debian machine, installing what is missing first.
# Each step prints its own test runner's summary; the script fails when any step fails.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools

step() { echo; echo "=== $*"; }

step "portable tests"
cmake --preset portable >/dev/null
cmake --build --preset portable -j "$(cpu_count)"
ctest --preset portable -j "$(cpu_count)"

step "portable tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$(cpu_count)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset sanitize -j "$(cpu_count)"

step "fuzzing: each target for a short, bounded time from its seed corpus"
need_packages clang libclang-rt-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(cpu_count)"
for target in strtoint amount form; do
    work="build/fuzz/corpus/$target"
    mkdir -p "$work"
    log="build/fuzz/$target.log"
    if ! "build/fuzz/fuzz/fuzz_$target" "$work" "fuzz/corpus/$target" -artifact_prefix=build/fuzz/ -max_total_time="${ORV_FUZZ_SECONDS:-15}" \
        >"$log" 2>&1; then
        tail -n 30 "$log"
        echo "fuzz_$target found a fault (reproducer: build/fuzz/crash-*)"
        exit 1
    fi
    echo "fuzz_$target: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$log" | tail -n 1)s, no finding"
done

# The programs' own tests: real windows, each backend on its own display.
for backend in qt win32 web; do
    if [ -x "scripts/test-$backend.sh" ]; then
        step "$backend program"
        "scripts/test-$backend.sh"
    fi
done
step "benchmarks, short: each still runs and prints its table (no figure is checked)"
scripts/bench.sh --short

echo
echo "All tests passed."
