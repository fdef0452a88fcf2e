#!/usr/bin/env bash
# Builds and runs every test on a fresh Debian machine, installing what is missing first.
# Each step prints its own test runner's summary; the script fails when any step fails.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools

step() { echo; echo "=== $*"; }

step "portable tests"
cmake --preset portable >/dev/null
cmake --build --preset portable -j "$(jobs)"
ctest --preset portable -j "$(jobs)"

step "portable tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$(jobs)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset sanitize -j "$(jobs)"

# The programs' own tests: real windows, each backend on its own display.
for backend in qt win32; do
    if [ -x "scripts/test-$backend.sh" ]; then
        step "$backend program"
        "scripts/test-$backend.sh"
    fi
done
echo
echo "All tests passed."
