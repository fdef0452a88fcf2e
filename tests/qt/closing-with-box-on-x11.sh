#!/usr/bin/env bash
# The built program on a virtual X display of its own: asked to close its window, as a window
# manager's close button does, while the digits-only box or the error box is open, it ends with
# exit code 0, within a few seconds, once for each box.
# Usage: closing-with-box-on-x11.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
export DISPLAY=:93
mkdir -p "$artifacts"
log=$(mktemp -d)

xvfb=
app=
cleanup() {
    # The display number is free again only once the server has exited.
    for pid in $app $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$log"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$log/xvfb" 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
kill -0 "$xvfb" 2>/dev/null && xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY: $(cat "$log/xvfb")"
unset QT_QPA_PLATFORM
windows() { xdotool search --onlyvisible --name 'Orvanthe' 2>/dev/null | wc -l; }

# name, then the keys that open its box in the focused initial level field ("0").
for case in "digits-only:a" "error:BackSpace"; do
    name=${case%%:*}
    keys=${case#*:}
    "$program" >"$log/out" 2>&1 &
    app=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Orvanthe' | head -1) || fail "$name: no window appeared"
    xdotool windowfocus --sync "$window"
    xdotool key End $keys
    for _ in $(seq 50); do [ "$(windows)" -ge 2 ] && break; sleep 0.1; done
    [ "$(windows)" -eq 2 ] || fail "$name: the box did not open"
    import -window root "$artifacts/closing-with-$name-box.png"
    python3 "$here/close-window.py" "$window"
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "$name: the program did not end after its window was closed with the box open"
    set +e
    wait "$app"
    rc=$?
    set -e
    app=
    [ "$rc" -eq 0 ] || fail "$name: exit code $rc: $(cat "$log/out")"
    echo "$name box open, window closed: the program ended with exit code $rc"
done
