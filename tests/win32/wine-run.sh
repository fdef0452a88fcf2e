#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's private prefix, creating the prefix on first use.
#   ORV_WINE_DPI  screen resolution of the prefix: 96 (default) or another value (its own prefix)
#   ORV_DISPLAY   X display for windows (default: $DISPLAY, else :91)
#   ORV_WINE_WM   set: a prefix whose windows the desktop's window manager frames, for a user's
#                 display; otherwise Wine draws the frames, as on a display with no window manager
# Every prefix maps the window font "宋体"/SimSun to the installed CJK font, draws text without
# smoothing (so a text's pixels carry its exact colour) and, without ORV_WINE_WM, lets Wine draw
# window frames itself, so that captions show on a display without a window manager.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
DPI=${ORV_WINE_DPI:-96}
export WINEPREFIX=${ORV_WINE_ROOT:-$ROOT/build/windows}/wine-$DPI${ORV_WINE_WM:+-wm}
export DISPLAY=${ORV_DISPLAY:-${DISPLAY:-:91}}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
LOG=$WINEPREFIX-setup.log

# Wine takes each face's smoothing from fontconfig, over the prefix's setting: switch it off here.
FONTS_CONF=$(dirname "$WINEPREFIX")/fonts.conf
if [ ! -e "$FONTS_CONF" ]; then
    mkdir -p "$(dirname "$FONTS_CONF")"
    cat >"$FONTS_CONF.tmp" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match>
</fontconfig>
CONF
    mv "$FONTS_CONF.tmp" "$FONTS_CONF"
fi
export FONTCONFIG_FILE=$FONTS_CONF

setup_prefix() {
    mkdir -p "$WINEPREFIX"
    wineboot -i >"$LOG" 2>&1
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
    [ -n "${ORV_WINE_WM:-}" ] || printf '%s\n' '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' \
        '"Decorated"="N"' '"Managed"="N"' >>"$reg"
    # regedit reads .reg files in the ANSI code page unless they are UTF-16.
    iconv -f UTF-8 -t UTF-16 "$reg" >"$reg.utf16"
    wine regedit /S "$(winepath -w "$reg.utf16")" >>"$LOG" 2>&1
    wineserver -w
    rm -f "$reg" "$reg.utf16"
    touch "$WINEPREFIX/.orv-ready"
}

if [ ! -e "$WINEPREFIX/.orv-ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    [ -e "$WINEPREFIX/.orv-ready" ] || setup_prefix
    flock -u 9
fi
exec wine "$@"
