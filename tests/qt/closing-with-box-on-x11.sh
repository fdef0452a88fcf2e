#!/usr/bin/env bash
# The built program on a virtual X display of its own: asked to close its window, as a window
# manager's close button does, while the digits-only box or the error box is open, it ends with
# exit code 0, once for each box.
# Usage: closing-with-box-on-x11.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"
. "$here/../../scripts/x11-session.sh"
start_display

# name, then the keys that open its box in the focused initial level field ("0").
for case in "digits-only:a" "error:BackSpace"; do
    name=${case%%:*}
    keys=${case#*:}
    "$program" >"$log/out" 2>&1 &
    app=$!
    await_window "$name: no window appeared"
    focus "$window"
    xdotool key End $keys
    await_box "$name: the box did not open"
    import -window root "$artifacts/closing-with-$name-box.png"
    close_and_await_exit "$window" "$name box open"
    echo "$name box open, window closed: the program ended with exit code 0"
done
