#!/usr/bin/env bash
# Runs a test on wine's windows platform (on_wine_desktop.sh) in a prefix of
# its own that reports the given version of Windows, as winecfg names it,
# and with "-dark" the apps' dark mode of Windows' settings.
# Usage: as_windows_version.sh <win10|win11>[-dark] <on_wine_desktop.sh> <in_wine.sh> <prefix> <test.exe>
set -euo pipefail
. "$(dirname "$0")/../../common/lib.sh"
version=${1%-dark} on_wine_desktop=$2 in_wine=$3
light=1
[ "$1" = "$version" ] || light=0
export WINEPREFIX=$4
shift 4
log=$WINEPREFIX.log
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
at_exit wineserver -k
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init </dev/null >"$log" 2>&1 || fail "wineboot could not make the prefix $WINEPREFIX"
fi
wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d "$version" /f </dev/null >>"$log" 2>&1 ||
    fail "could not set the prefix's Windows version to $version"
wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' /v AppsUseLightTheme \
    /t REG_DWORD /d "$light" /f </dev/null >>"$log" 2>&1 || fail "could not set the apps' light mode to $light"
wineserver -w
bash "$on_wine_desktop" "$in_wine" "$WINEPREFIX" "$@"
