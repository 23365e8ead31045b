#!/usr/bin/env bash
# Runs a test of the Windows build on wine's own windows platform, as the
# program draws there (the FreeType font engine), on a virtual X display of
# its own under openbox, in a wine prefix of its own that it ends with.
# The stand-in face is the zip's, the host's Liberation Sans 2.
# Usage: on_wine_desktop.sh <in_wine.sh> <prefix> <test.exe> [arguments...]
set -euo pipefail
. "$(dirname "$0")/../common/lib.sh"
in_wine=$1
export WINEPREFIX=$2
shift 2

start_xvfb 1280x1024
start_wm
log=$WINEPREFIX.log
at_exit wineserver -k
# The server starts with its output in a file: its services would otherwise
# hold the test runner's pipe open.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d" WINEDEBUG=-all wineboot --init </dev/null >"$log" 2>&1 ||
        fail "wineboot could not make the prefix $WINEPREFIX"
fi
WINEDEBUG=-all wine cmd /c exit </dev/null >>"$log" 2>&1 || fail "wine does not start"
WINEQT_QPA_PLATFORM=windows:fontengine=freetype "$in_wine" "$@"
