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
need_web test

build_preset web
npm_packages
ctest --preset web -j "$(cpu_count)"
