#!/usr/bin/env bash
# Builds the Linux program and runs every test of the qt preset: the portable tests, QTest on
# the real widgets (offscreen), the program on a virtual X display with real input and over
# AT-SPI, and the .deb (checked by lintian and appstream, installed with apt-get and removed).
# Installs what is missing first. Screenshots go to artifacts/qt/.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_qt test

build_preset qt
ctest --preset qt -j "$(cpu_count)"
echo "Screenshots: artifacts/qt/window-offscreen.png (offscreen grab), artifacts/qt/window-x11.png (Xvfb)"
