#!/usr/bin/env bash
# The .deb that cpack makes from the build, as Debian would take it: what it holds and depends on,
# a stripped program, lintian without an error or warning, a valid desktop entry and metainfo;
# then installed with apt-get on this machine, the installed program shows its window on a virtual
# display and ends when it is closed, and the package is removed again with whatever it brought.
# Usage: package.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/x11-session.sh"
work=$log
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
# Seconds to wait for the machine's packages while another run installs or removes some: apt's
# wait for dpkg's lock, and this test's wait for another run of it, from any tree.
packages_wait=600
installed=
remove_installed() {
    # Only what this test installed: the package and the packages apt brought along for it.
    [ -n "$installed" ] || return 0
    # shellcheck disable=SC2086
    $sudo apt-get purge -y -qq -o DPkg::Lock::Timeout="$packages_wait" $installed >/dev/null 2>&1 || true
    installed=
}
trap 'remove_installed; cleanup' EXIT

(cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) || fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/deb/*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
metainfo=./usr/share/metainfo/example.orvanthe_calc.calculator.metainfo.xml
for f in ./usr/bin/orvanthe-calc ./usr/share/applications/orvanthe-calc.desktop "$metainfo" \
         ./usr/share/icons/hicolor/16x16/apps/orvanthe-calc.png ./usr/share/icons/hicolor/48x48/apps/orvanthe-calc.png \
         ./usr/share/icons/hicolor/32x32/apps/orvanthe-calc.png ./usr/share/icons/hicolor/128x128/apps/orvanthe-calc.png \
         ./usr/share/doc/orvanthe-calc/copyright ./usr/share/doc/orvanthe-calc/changelog.gz \
         ./usr/share/man/man1/orvanthe-calc.1.gz; do
    grep -qx "$f" <<<"$files" || fail "$f is not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for p in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-arphic-uming; do
    grep -qxF "$p" <<<"$names" || fail "Depends lacks $p: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section $(dpkg-deb -f "$deb" Section)"
description=$(dpkg-deb -f "$deb" Description)
[ "$(wc -l <<<"$description")" -gt 3 ] || fail "no extended description: $description"

dpkg-deb -x "$deb" "$work/tree"
tree=$work/tree
file "$tree/usr/bin/orvanthe-calc" | grep -q ', stripped' || fail "the program is not stripped: $(file "$tree/usr/bin/orvanthe-calc")"
head -1 "$tree/usr/share/doc/orvanthe-calc/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' || fail "copyright is not machine-readable"
zcat "$tree/usr/share/doc/orvanthe-calc/changelog.gz" | head -1 | grep -q '^orvanthe-calc (1.0.0) ' || fail "changelog"
file "$tree/usr/share/icons/hicolor/128x128/apps/orvanthe-calc.png" | grep -q '128 x 128' || fail "128 icon size"

# Debian's checks, each of which must say nothing worse than information.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 ||
    fail "lintian: $(cat "$work/lintian")"
entry=$tree/usr/share/applications/orvanthe-calc.desktop
validate=$(desktop-file-validate "$entry" 2>&1) || fail "invalid desktop entry: $validate"
[ -z "$validate" ] || fail "desktop-file-validate: $validate"
grep -qx 'Name=Orvanthe经验计算器(110级版)' "$entry" || fail "desktop entry Name"
grep -qx 'Categories=Utility;Calculator;' "$entry" || fail "desktop entry Categories"
for key in GenericName 'GenericName\[zh_CN\]' Keywords 'Keywords\[zh_CN\]'; do
    grep -q "^$key=." "$entry" || fail "desktop entry lacks $key"
done
appstreamcli validate --no-net "$tree/$metainfo" >"$work/appstream" 2>&1 || fail "appstreamcli validate: $(cat "$work/appstream")"
# The whole tree as a software centre reads it: the metainfo with its launchable entry and icons.
appstreamcli validate-tree --no-net "$tree" >"$work/appstream-tree" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/appstream-tree")"
for tag in '<launchable type="desktop-id">orvanthe-calc.desktop</launchable>' '<release version="1.0.0"' \
           '<content_rating type="oars-1.1"' '<screenshot type="default">'; do
    grep -qF "$tag" "$tree/$metainfo" || fail "metainfo lacks $tag"
done

# Installed as a player installs it. The machine has one set of packages for every run on it:
# from here until the package is removed again, other runs of this test wait (the lock ends
# with this script).
exec {lock}>/run/lock/orvanthe-calc-package.lock
flock -w "$packages_wait" "$lock" || fail "another run kept the package lock for $packages_wait s"
if dpkg-query -W -f='${Status}' orvanthe-calc 2>/dev/null | grep -q 'install ok installed'; then
    fail "orvanthe-calc is installed on this machine already; this test installs and removes it itself"
fi
$sudo env LC_ALL=C apt-get install -y -q -o DPkg::Lock::Timeout="$packages_wait" "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt-get install: $(cat "$work/apt.log")"
# What this install brought, as apt lists it: a package another install on the machine brings
# meanwhile is not this test's to remove.
installed=$(awk '/^The following NEW packages will be installed:/ {list = 1; next}
    list && /^ / {print; next} {list = 0}' "$work/apt.log" | xargs)
grep -qw orvanthe-calc <<<"$installed" || fail "apt-get did not install orvanthe-calc: $(cat "$work/apt.log")"
[ -x /usr/bin/orvanthe-calc ] && [ -f /usr/share/applications/orvanthe-calc.desktop ] || fail "installed files missing"

start_display
/usr/bin/orvanthe-calc >"$log/out" 2>&1 &
app=$!
await_window "the installed program showed no window"
close_and_await_exit "$window" "installed program"
remove_installed
dpkg-query -W orvanthe-calc >/dev/null 2>&1 && fail "orvanthe-calc is still installed"

echo "$(basename "$deb"): $(wc -l <<<"$files") entries; Depends: $depends"
echo "lintian, no error or warning:"; cat "$work/lintian"
