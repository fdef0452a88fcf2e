#!/usr/bin/env bash
# Builds the page with Debian's emscripten and runs its tests: the portable tests compiled to
# WebAssembly, under Node.js; then the page in a real browser (Debian's Chromium, headless, driven
# over the DevTools protocol by puppeteer-core, installed from the lock file in tests/web):
# typing, input methods, paste, the boxes, colours from pixels, the lists, tab order, the
# accessibility tree, a random burst against the window model, the manifest, offline use and
# screenshots at 100 % and 150 % (artifacts/web/); then the same in Firefox ESR over WebDriver BiDi,
# but for what only the DevTools protocol gives (artifacts/web/firefox/). Installs what it needs.
# Log: build/web-build.log.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_packages emscripten nodejs chromium firefox-esr fonts-arphic-uming
# Debian's npm, unless the installed Node.js brings its own (and then conflicts with it).
command -v npm >/dev/null || need_packages npm

mkdir -p build
echo "Building the web preset (log: build/web-build.log)"
cmake --preset web >build/web-build.log 2>&1 || { tail -20 build/web-build.log; exit 1; }
cmake --build --preset web -j 1 >>build/web-build.log 2>&1 || { grep -E "error|FAILED" build/web-build.log | head -20; exit 1; }
# The browser tests' packages, exactly as locked.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
ctest --preset web -j 1
