#!/usr/bin/env bash
# Starts or ends the tests' wine session, in the prefix in_wine.sh uses.
# start: makes the prefix where missing (Mono and Gecko off: their installers
# would wait for a click; winemenubuilder off: it would write the host's
# desktop menus) and keeps a wine server until a minute after the
# last test. Nothing it starts holds ctest's output open: wine's services
# keep the descriptors of whatever started the server, and ctest would wait
# for them. Then checks that a QT_* setting written with wine's WINE prefix
# arrives, and one without it does not.
# stop: ends the session's wine server.
# Usage: wine_session.sh <in_wine.sh> <prefix> start|stop
set -euo pipefail
in_wine=$1
export WINEPREFIX=$2
# As in_wine.sh runs the tests: wine reads paths through the Unix locale.
unset LC_ALL LC_CTYPE
export LANG=C.UTF-8
. "$(dirname "$0")/../common/lib.sh"

case $3 in
  stop)
    wineserver -k 2>/dev/null || true
    exit 0
    ;;
  start) ;;
  *) fail "usage: $0 <in_wine.sh> <prefix> start|stop" ;;
esac

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  started=$SECONDS
  WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d" WINEDEBUG=-all wineboot --init </dev/null >/dev/null 2>&1 ||
    fail "wineboot could not make the prefix $WINEPREFIX"
  echo "made the wine prefix $WINEPREFIX in $((SECONDS - started)) s"
fi
wineserver -p60 </dev/null >/dev/null 2>&1 || true  # already running: it stays
WINEDEBUG=-all wine cmd /c exit </dev/null >/dev/null 2>&1 || fail "wine does not start"

arrived=$(WINEQT_QPA_PLATFORM=offscreen QT_FONT_DPI=192 "$in_wine" cmd /c 'echo %QT_QPA_PLATFORM%,%QT_FONT_DPI%' </dev/null 2>&1 | tr -d '\r')
[ "$arrived" = "offscreen,%QT_FONT_DPI%" ] ||
  fail "wine passed '$arrived' for WINEQT_QPA_PLATFORM=offscreen and QT_FONT_DPI=192, not 'offscreen,%QT_FONT_DPI%'"
echo "wine passes WINEQT_* as QT_* and drops the host's QT_*"
