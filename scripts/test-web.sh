#!/usr/bin/env bash
# Builds the WebAssembly build with Debian's emscripten and runs its tests: the portable tests
# compiled to WebAssembly, under Node.js. Installs what it needs. Log: build/web-build.log.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_packages emscripten nodejs

mkdir -p build
echo "Building the web preset (log: build/web-build.log)"
cmake --preset web >build/web-build.log 2>&1 || { tail -20 build/web-build.log; exit 1; }
cmake --build --preset web -j 1 >>build/web-build.log 2>&1 || { grep -E "error|FAILED" build/web-build.log | head -20; exit 1; }
ctest --preset web -j "$(cpu_count)"
