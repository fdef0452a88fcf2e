#!/usr/bin/env bash
# The .deb that cpack makes from the build: what it holds, what it depends on, a valid desktop
# entry, and a program that starts from the extracted files.
# Usage: package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/out/*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/orvanthe-calc ./usr/share/applications/orvanthe-calc.desktop \
         ./usr/share/icons/hicolor/16x16/apps/orvanthe-calc.png ./usr/share/icons/hicolor/48x48/apps/orvanthe-calc.png \
         ./usr/share/icons/hicolor/32x32/apps/orvanthe-calc.png ./usr/share/icons/hicolor/128x128/apps/orvanthe-calc.png; do
    grep -qx "$f" <<<"$files" || fail "$f is not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for p in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-arphic-uming; do
    grep -qxF "$p" <<<"$names" || fail "Depends lacks $p: $depends"
done

dpkg-deb -x "$deb" "$work/tree"
desktop-file-validate "$work/tree/usr/share/applications/orvanthe-calc.desktop" || fail "invalid desktop entry"
grep -qx 'Name=Orvanthe经验计算器(110级版)' "$work/tree/usr/share/applications/orvanthe-calc.desktop" || fail "desktop entry Name"
file "$work/tree/usr/share/icons/hicolor/128x128/apps/orvanthe-calc.png" | grep -q '128 x 128' || fail "128 icon size"

# Started offscreen, the extracted program must still be running its event loop a moment later.
QT_QPA_PLATFORM=offscreen "$work/tree/usr/bin/orvanthe-calc" >"$work/run.log" 2>&1 &
app=$!
sleep 2
kill -0 "$app" 2>/dev/null || fail "the extracted program ended at once: $(cat "$work/run.log")"
kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "$(basename "$deb"): $(wc -l <<<"$files") entries; Depends: $depends"
