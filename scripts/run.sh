#!/usr/bin/env bash
# Builds and starts the calculator: the Linux program, or with "windows" the Windows program
# under Wine. Installs what is missing first.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
case "${1:-linux}" in
    linux) exec scripts/run-qt.sh ;;
    windows) exec scripts/run-win32.sh ;;
    *) echo "usage: scripts/run.sh [linux|windows]" >&2; exit 2 ;;
esac
