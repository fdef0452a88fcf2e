#!/usr/bin/env bash
# The page's benchmark (bench/web/PageBench.mjs): page load to the window drawn and key to result
# drawn beside the floor page, in headless Chromium, and the bytes a first visit transfers. Builds
# the page and installs what it needs; prints the benchmark table's rows (tab-separated) on
# standard output, its progress on standard error. Log: build/web-bench.log.
#   --short   a few runs only: proves that the benchmark still runs
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_web bench
pairs=30 keys=20
if [ "${1:-}" = "--short" ]; then
    pairs=2 keys=10
fi
build_preset web orvanthe-calc-page >&2
npm_packages >&2
echo "Web: the page beside its floor page in Chromium" >&2
node bench/web/PageBench.mjs build/web/app/web/site bench/web/floor --pairs "$pairs" --keys "$keys"
