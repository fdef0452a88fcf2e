#!/usr/bin/env bash
# Builds and runs every test on a fresh Debian machine, installing what is missing first.
# Every step runs, whatever the one before it gave; each step's output goes to build/steps/STEP.log
# and to the terminal. The Linux program's and the page's steps (qt, web) run side by side on a
# machine of four cores or more, each on displays and browsers of its own: their output follows as
# each ends. The Windows step runs alone: its window tests already fill every core. At the end a
# table gives each step's tests passed and failed and its time, and the script fails when any step
# failed.
#   ORV_STEPS          the steps to run, by name, separated by blanks (default: all, in this order)
#   ORV_SIDE_BY_SIDE   1 or 0: the qt and web steps side by side, or one after the other
#                      (default: 1 with four cores or more)
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools

steps_dir=build/steps
mkdir -p "$steps_dir"
rm -f "$steps_dir"/*.result

# The C++ sources stay as .clang-format has them.
format() {
    need_packages clang-format
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror && echo "clang-format: passed"
}

portable() {
    build_preset portable && ctest --preset portable -j "$(cpu_count)"
}

sanitize() {
    build_preset sanitize &&
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            ctest --preset sanitize -j "$(cpu_count)"
}

# Each fuzz target for a short, bounded time from its seed corpus, side by side.
fuzz() {
    need_fuzz_tools
    build_preset fuzz || return 1
    local target pids=() status=0
    for target in $(fuzz_targets); do
        mkdir -p "build/fuzz/corpus/$target"
        "build/fuzz/fuzz/fuzz_$target" "build/fuzz/corpus/$target" "fuzz/corpus/$target" -artifact_prefix=build/fuzz/ \
            -max_total_time="${ORV_FUZZ_SECONDS:-15}" >"build/fuzz/$target.log" 2>&1 &
        pids+=($!)
    done
    local i=0
    for target in $(fuzz_targets); do
        if wait "${pids[$i]}"; then
            echo "fuzz_$target: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "build/fuzz/$target.log" | tail -n 1)s, no finding"
            echo "fuzz_$target: passed"
        else
            tail -n 30 "build/fuzz/$target.log"
            echo "fuzz_$target: FAILED, a fault found (reproducer: build/fuzz/crash-*)"
            status=1
        fi
        i=$((i + 1))
    done
    return "$status"
}

qt() { scripts/test-qt.sh; }
win32() { scripts/test-win32.sh; }
web() { scripts/test-web.sh; }
# Proves the benchmarks still run and print their table; no figure is checked.
bench() { scripts/bench.sh --short; }

# Passed and failed of a step, from its log: every CTest summary in it, and the lines "NAME:
# passed" and "NAME: FAILED…" of checks that run outside CTest. A step that counted nothing counts
# as one check, passed or failed by its exit status.
count() {
    local log=$1 status=$2
    awk -v status="$status" '
        /tests passed, [0-9]+ tests? failed out of [0-9]+/ {
            failed += $4; passed += $NF - $4
        }
        /^[A-Za-z0-9_.@ -]+: passed(,|$)/ { passed++ }
        /^[A-Za-z0-9_.@ -]+: FAILED/ { failed++ }
        END {
            if (passed + failed == 0) { if (status == 0) passed = 1; else failed = 1 }
            else if (status != 0 && failed == 0) failed = 1
            print passed + 0, failed + 0
        }' "$log"
}

results=()
# Runs a step, its output to its log and, unless the second argument is "quietly", the terminal.
run_step() {
    local name=$1 start status log="$steps_dir/$1.log"
    start=$(date +%s)
    set +e
    if [ "${2:-}" = quietly ]; then
        ("$name") >"$log" 2>&1 </dev/null
        status=$?
    else
        echo
        echo "=== $name"
        ("$name") 2>&1 | tee "$log"
        status=${PIPESTATUS[0]}
    fi
    set -e
    echo "$name $(count "$log" "$status") $(($(date +%s) - start)) $status" >"$steps_dir/$name.result"
}

# The steps named, side by side; each one's output shown once it has ended.
run_side_by_side() {
    local name pid pids=() names=()
    echo
    echo "=== $* side by side (each one's output follows when it ends; logs: $steps_dir/STEP.log)"
    for name in "$@"; do
        run_step "$name" quietly &
        pids+=($!) names+=("$name")
    done
    while [ ${#pids[@]} -gt 0 ]; do
        wait -n -p pid "${pids[@]}" || true
        local i kept=() kept_names=()
        for i in "${!pids[@]}"; do
            if [ "${pids[$i]}" = "$pid" ]; then
                echo
                echo "=== ${names[$i]}"
                cat "$steps_dir/${names[$i]}.log"
            else
                kept+=("${pids[$i]}") kept_names+=("${names[$i]}")
            fi
        done
        pids=("${kept[@]}") names=("${kept_names[@]}")
    done
}

side_by_side=${ORV_SIDE_BY_SIDE:-$([ "$(cpu_count)" -ge 4 ] && echo 1 || echo 0)}
steps=(${ORV_STEPS:-format portable sanitize fuzz qt web win32 bench})
group=()
for name in "${steps[@]}" end; do
    case "$name" in
        qt | web) if [ "$side_by_side" = 1 ]; then group+=("$name") && continue; fi ;;
    esac
    if [ ${#group[@]} -gt 1 ]; then run_side_by_side "${group[@]}"; else for g in "${group[@]}"; do run_step "$g"; done; fi
    group=()
    [ "$name" = end ] || run_step "$name"
done
for name in "${steps[@]}"; do
    results+=("$(cat "$steps_dir/$name.result")")
done

echo
printf '%-10s %8s %8s %9s  %s\n' step passed failed time result
total_passed=0 total_failed=0 overall=0
for row in "${results[@]}"; do
    read -r name passed failed seconds status <<<"$row"
    result=passed
    [ "$status" -eq 0 ] || { result="FAILED (exit $status; log: $steps_dir/$name.log)"; overall=1; }
    printf '%-10s %8d %8d %6dm%02ds  %s\n' "$name" "$passed" "$failed" $((seconds / 60)) $((seconds % 60)) "$result"
    total_passed=$((total_passed + passed)) total_failed=$((total_failed + failed))
done
echo
echo "Tests: $total_passed passed, $total_failed failed"
exit "$overall"
