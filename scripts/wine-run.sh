#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's private prefix, creating the prefix on first use.
#   ORV_WINE_ARCH win64 (default): a 64-bit Windows; win32: a 32-bit Windows 7, the oldest
#                 system the program starts on (the 32-bit program's tests); each its own prefixes
#   ORV_WINE_DPI  screen resolution of the prefix: 96 (default) or another value (its own prefix)
#   ORV_DISPLAY   X display for windows (default: $DISPLAY, else :91)
#   ORV_WINE_WM   set: a prefix whose windows the desktop's window manager frames, for a user's
#                 display; otherwise Wine draws the frames, as on a display with no window manager
#   ORV_WINE_WINDOWS  set: the program shows windows and drives them, so it needs its display
#                 alone; it then waits for any other such program on that display to end first
#   ORV_WINE_DISPLAYS  ids "dNUMBER" of X displays (scripts/test-win32.sh's): a program that shows
#                 windows takes one that no other such program holds, and runs in that display's
#                 own prefixes (the slot "dNUMBER"), so that window tests run side by side
#   ORV_WINE_SLOT a name: a prefix of its own, a copy of the build's, with a Wine server of its own
#   ORV_WINE_EXEC set: the script replaces itself with the program, so that its process id is the
#                 program's (to measure or end it)
# Every prefix maps the window font "宋体"/SimSun to the installed CJK font, draws text without
# smoothing (so a text's pixels carry its exact colour) and, without ORV_WINE_WM, lets Wine draw
# window frames itself, so that captions show on a display without a window manager.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DPI=${ORV_WINE_DPI:-96}
export WINEARCH=${ORV_WINE_ARCH:-win64}
# Each half of Wine through its own loader: /usr/bin/wine would start even 64-bit programs through
# the 32-bit loader once Wine's 32-bit half is installed.
case "$WINEARCH" in
    win64) WINE=/usr/lib/wine/wine64 name=wine VERSION= ;;
    win32) WINE=/usr/lib/wine/wine name=wine32 VERSION=win7 ;;
    *) echo "ORV_WINE_ARCH is win64 or win32, not $WINEARCH" >&2; exit 2 ;;
esac
[ -x "$WINE" ] || WINE=$(command -v wine)
export WINELOADER=$WINE
TEMPLATE=${ORV_WINE_ROOT:-$ROOT/build/win32}/$name-$DPI${ORV_WINE_WM:+-wm}
export DISPLAY=${ORV_DISPLAY:-${DISPLAY:-:91}}
slot=${ORV_WINE_SLOT:-}
# A program that shows windows holds its display's lock while it runs (the script's own descriptor,
# closed for Wine, whose server outlives the program); every other such program on the display
# waits for it.
lock() { echo "$(dirname "$TEMPLATE")/display${1//[^0-9]/-}.lock"; }
held=
unlocked() { if [ -n "$held" ]; then "$@" {held}>&-; else "$@"; fi; }
if [ -n "${ORV_WINE_WINDOWS:-}" ] && [ -n "${ORV_WINE_DISPLAYS:-}" ]; then
    for id in $ORV_WINE_DISPLAYS; do
        exec {held}>"$(lock ":${id#d}")"
        if flock -n "$held"; then slot=$id; break; fi
        exec {held}>&-
        held=
    done
    if [ -z "$held" ]; then
        # Every display taken (the tests run no more at once than there are displays): the first.
        id=${ORV_WINE_DISPLAYS%% *}
        exec {held}>"$(lock ":${id#d}")"
        flock "$held"
        slot=$id
    fi
    export DISPLAY=:${slot#d}
fi
export WINEPREFIX=$TEMPLATE${slot:+-$slot}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
LOG=$WINEPREFIX-setup.log

# Wine takes each face's smoothing from fontconfig, over the prefix's setting: switch it off here.
export FONTCONFIG_FILE=$ROOT/scripts/unsmoothed-fonts.conf

setup_prefix() {
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot -i >"$LOG" 2>&1
    local reg
    reg=$(mktemp --suffix=.reg)
    cat >"$reg" <<REG
REGEDIT4

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]
"宋体"="AR PL UMing CN"
"SimSun"="AR PL UMing CN"
"NSimSun"="AR PL UMing CN"

[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:$(printf %08x "$DPI")
"FontSmoothing"="0"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts]
"LogPixels"=dword:$(printf %08x "$DPI")

[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]
"LogPixels"=dword:$(printf %08x "$DPI")

REG
    [ -z "$VERSION" ] || printf '%s\n' '[HKEY_CURRENT_USER\Software\Wine]' "\"Version\"=\"$VERSION\"" '' >>"$reg"
    [ -n "${ORV_WINE_WM:-}" ] || printf '%s\n' '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' \
        '"Decorated"="N"' '"Managed"="N"' >>"$reg"
    # regedit reads .reg files in the ANSI code page unless they are UTF-16.
    iconv -f UTF-8 -t UTF-16 "$reg" >"$reg.utf16"
    "$WINE" regedit /S "$("$WINE" winepath -w "$reg.utf16")" >>"$LOG" 2>&1
    wineserver -w
    rm -f "$reg" "$reg.utf16"
    touch "$WINEPREFIX/.orv-ready"
}

# Makes a prefix once, whoever asks for it first; the others wait for it.
ready() {
    local prefix=$1
    shift
    [ -e "$prefix/.orv-ready" ] && return 0
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        [ -e "$prefix/.orv-ready" ] || "$@"
    ) 9>"$prefix.lock"
}
# A display's prefix is a copy of the build's: only the build's own is set up from nothing. The
# system folders, nine tenths of a prefix, hold libraries that nothing writes to: linked, not copied.
copy_template() {
    local tmp=$WINEPREFIX.tmp system=drive_c/windows
    rm -rf "$WINEPREFIX" "$tmp"
    mkdir "$tmp"
    tar -C "$TEMPLATE" --exclude="./$system/system32" --exclude="./$system/syswow64" -cf - . | tar -C "$tmp" -xf -
    for folder in system32 syswow64; do
        [ ! -d "$TEMPLATE/$system/$folder" ] || cp -al "$TEMPLATE/$system/$folder" "$tmp/$system/$folder"
    done
    mv "$tmp" "$WINEPREFIX"
}
if [ "$WINEPREFIX" = "$TEMPLATE" ]; then
    unlocked ready "$WINEPREFIX" setup_prefix
else
    (export WINEPREFIX=$TEMPLATE LOG=$TEMPLATE-setup.log && unlocked ready "$TEMPLATE" setup_prefix)
    unlocked ready "$WINEPREFIX" copy_template
fi
run=("$WINE" "$@")
# On the one display given, flock holds the lock itself (-o: not passed on to Wine).
[ -z "${ORV_WINE_WINDOWS:-}" ] || [ -n "$held" ] || run=(flock -o "$(lock "$DISPLAY")" "${run[@]}")
# A caller that measures the program (the benchmark) needs its process: the script becomes it.
[ -z "${ORV_WINE_EXEC:-}" ] || [ -n "$held" ] || exec "${run[@]}"
status=0
unlocked "${run[@]}" || status=$?
# A program that Wine could not start says nothing itself (its messages are off): say where.
[ "$status" -eq 0 ] || echo "wine-run.sh: exit code $status from $* (prefix $WINEPREFIX, display $DISPLAY)" >&2
exit "$status"
