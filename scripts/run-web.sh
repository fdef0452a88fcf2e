#!/usr/bin/env bash
# Builds the page and serves its folder on localhost, printing the address. With a display it stays
# serving until stopped (Ctrl+C); without one it opens the page in headless Chromium, saves a
# screenshot (artifacts/web/run.png), says where it is, and stops serving.
. "$(dirname "$0")/lib.sh"
cd "$ROOT"
need_build_tools
need_web
mkdir -p artifacts/web
build_preset web orvanthe-calc-page
site=build/web/app/web/site

# A free port, chosen by the system.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
address="http://127.0.0.1:$port/"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "The calculator: $address (Ctrl+C stops serving)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi

python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >build/web-serve.log 2>&1 &
started $!
for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('$address')" 2>/dev/null && break
    sleep 0.1
done
echo "The calculator: $address"
shot=artifacts/web/run.png
# The program draws once its module has loaded; the virtual time budget lets it.
# Chromium's sandbox cannot start as root; for any other user it stays on.
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
chromium --headless "${sandbox[@]}" --disable-gpu --hide-scrollbars --window-size=640,300 \
    --virtual-time-budget=5000 --screenshot="$ROOT/$shot" "$address" >build/web-run-chromium.log 2>&1
[ -s "$shot" ] || { echo "no screenshot: $(tail -5 build/web-run-chromium.log)" >&2; exit 1; }
echo "No display: the page was opened in headless Chromium; screenshot: $ROOT/$shot"
