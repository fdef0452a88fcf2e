#!/usr/bin/env bash
# Builds and starts the calculator: the Linux program (qt, the default), the Windows program under
# Wine (win32), or the page, served on localhost (web). Installs what is missing first. The names
# linux and windows are still taken for qt and win32.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
case "${1:-qt}" in
    qt | linux) exec scripts/run-qt.sh ;;
    win32 | windows) exec scripts/run-win32.sh ;;
    web) exec scripts/run-web.sh ;;
    *) echo "usage: scripts/run.sh [qt|win32|web]" >&2; exit 2 ;;
esac
