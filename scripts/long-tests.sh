#!/usr/bin/env bash
# The long runs: the window against its model for millions of steps, then each fuzz target for
# an hour (or ORV_FUZZ_SECONDS), under the sanitizers. Installs what is missing first.
#   ORV_MODEL_STEPS   steps of the model run (default 5,000,000)
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_fuzz_tools

build_preset portable
ORV_MODEL_STEPS="${ORV_MODEL_STEPS:-5000000}" build/portable/tests/portable_tests --gtest_filter='Model.*'

build_preset fuzz
for target in $(fuzz_targets); do
    mkdir -p "build/fuzz/corpus/$target"
    "build/fuzz/fuzz/fuzz_$target" "build/fuzz/corpus/$target" "fuzz/corpus/$target" -artifact_prefix=build/fuzz/ \
        -max_total_time="${ORV_FUZZ_SECONDS:-3600}" -print_final_stats=1 2>&1 | grep -E 'Done|stat::|ERROR|differ|replay'
done
