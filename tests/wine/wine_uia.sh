#!/usr/bin/env bash
# Starts the program from its unpacked zip under wine, on a virtual X display
# under openbox, in a fresh wine prefix, and reads its window through UI
# Automation with UiaCheck.exe, which names its steps. Where wine has no UI
# Automation client (wine 8), it says so and exits 77: skipped.
# Usage: wine_uia.sh <CombiPerm-<version>-win64.zip> <UiaCheck.exe> <the zip's Qt version>
set -euo pipefail
. "$(dirname "$0")/../common/lib.sh"
. "$(dirname "$0")/lib.sh"
zip=$1
uia_check=$2
qt_version=$3

title='Combinations and Permutations'
[ -f "$zip" ] || fail "no zip at $zip: make it with scripts/windows.sh"

work=$(mktemp -d)
at_exit rm -rf "$work"
unzip -q "$zip" -d "$work"
program=$(echo "$work"/CombiPerm-*-win64/CombiPerm.exe)

start_xvfb 1280x1024
start_wm
log=$work/wine.log
fresh_prefix "$work/prefix" "$log"

wine "$program" </dev/null >>"$log" 2>&1 &
app_pid=$!
at_exit stop "$app_pid"
window=$(eventually 60 "a window titled \"$title\"" window_titled "$title")
xdotool windowactivate --sync "$window"

status=0
wine "$uia_check" "$title" "$qt_version" </dev/null 2>>"$log" | tr -d '\r' || status=$?
case $status in
    0) ;;
    77) exit 77 ;;
    *) fail "UiaCheck.exe ended with $status; wine's log: $(tail -5 "$log")" ;;
esac
