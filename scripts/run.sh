#!/usr/bin/env bash
# Builds and starts the calculator: the Linux program, with "windows" the Windows program under
# Wine, or with "web" the page, served on localhost. Installs what is missing first.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
case "${1:-linux}" in
    linux) exec scripts/run-qt.sh ;;
    windows) exec scripts/run-win32.sh ;;
    web) exec scripts/run-web.sh ;;
    *) echo "usage: scripts/run.sh [linux|windows|web]" >&2; exit 2 ;;
esac
