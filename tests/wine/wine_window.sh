#!/usr/bin/env bash
# Starts the program from its unpacked zip under wine, as a Windows user
# would, on a virtual X display under openbox (wine's managed mode, so that
# the X windows carry the Windows titles), in a fresh wine prefix at the
# given DPI, and checks in named steps:
#   window     a window of the program's title appears;
#   run        "Permutations" at 6 taken 3 lists 120 lines in Results,
#              read through the clipboard (Ctrl+A, Ctrl+C), which wine
#              shares with X;
#   placement  the frame the user sees (DWM's extended frame bounds, or the
#              window rectangle where DWM tells none, as wine's does not;
#              read by WindowFrame.exe) is the form's size at the DPI's
#              scale, centred on the work area;
#   message    a run with a wrong count of display strings shows its message
#              box, which Return closes;
#   close      Alt+F4 closes the window, and the program exits with 0.
# Usage: wine_window.sh <CombiPerm-<version>-win64.zip> <WindowFrame.exe> <96|144>
set -euo pipefail
. "$(dirname "$0")/../common/lib.sh"
. "$(dirname "$0")/../common/form.sh"
. "$(dirname "$0")/lib.sh"
zip=$1
window_frame=$2
dpi=$3

title='Combinations and Permutations'
box_title='Combiperm'
screen_width=1280 screen_height=1024
case $dpi in
    96) ratio=1 ;;
    144) ratio=1.5 ;;
    *) fail "unknown DPI \"$dpi\"" ;;
esac
[ -f "$zip" ] || fail "no zip at $zip: make it with scripts/windows.sh"

work=$(mktemp -d)
at_exit rm -rf "$work"
unzip -q "$zip" -d "$work"
program=$(echo "$work"/CombiPerm-*-win64/CombiPerm.exe)

start_xvfb "${screen_width}x${screen_height}"
start_wm

# Every wine command's output goes to a file, so that the wine server and
# its services hold no test runner's pipe open.
log=$work/wine.log
fresh_prefix "$work/prefix" "$log"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >>"$log" 2>&1 ||
    fail "could not set LogPixels to $dpi"
# Wine 10 reads the DPI as its session starts, wine 8 as each program does:
# the session starts again.
wineserver -k && wineserver -w
wineserver -p60 </dev/null >>"$log" 2>&1
echo "PASS: a fresh wine prefix at $dpi DPI"

# frame: the rectangles WindowFrame.exe prints, one "what left top width height" a line.
frame() { wine "$window_frame" "$title" </dev/null 2>&1 | tr -d '\r'; }
rect_of() { sed -n "s/^$1 //p" <<<"$2"; }

box_closed() { ! xwininfo -id "$1" >/dev/null 2>&1 || ! xwininfo -id "$1" | grep IsViewable >/dev/null; }

wine "$program" </dev/null >>"$log" 2>&1 &
app_pid=$!
at_exit stop "$app_pid"
window=$(eventually 60 "a window titled \"$title\"" window_titled "$title")
echo "PASS: window: \"$title\""

click "$window" ComputePBtn
lines=$(eventually 20 "120 lines in Results after \"Permutations\" at 6 taken 3" results_lines "$window")
echo "PASS: run: \"Permutations\" lists $(tail -1 <<<"$lines") lines"

read -r _ _ form_width form_height <<<"$(form_rect Form1)"
width=$(device "$form_width") height=$(device "$form_height")
rects=$(eventually 20 "WindowFrame.exe to read the window's rectangles" frame)
visible=$(rect_of visible "$rects")
outer=$(rect_of window "$rects")
read -r wx wy ww wh <<<"$(rect_of workarea "$rects")"
expected="$((wx + (ww - width) / 2)) $((wy + (wh - height) / 2)) $width $height"
near "$ratio" "$visible" "$expected" ||
    fail "placement: the visible frame is at $visible, not at $expected (left top width height; work area $wx $wy $ww $wh)"
echo "PASS: placement: the visible frame (from the $(rect_of from "$rects")) at $visible, window rectangle $outer," \
    "centred on the work area $wx $wy $ww $wh"

click "$window" TranslateStrings
xdotool type x
click "$window" ComputeCBtn
box=$(eventually 20 "a message box for a wrong count of display strings" window_titled "$box_title")
xdotool key Return
eventually 10 "Return to close the message box" box_closed "$box"
echo "PASS: message: the box for the display strings, closed by Return"

xdotool windowactivate --sync "$window" key alt+F4
status=0
wait_gone 20 "the program to end after Alt+F4" "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "close: the program ended with exit code $status; wine's log: $(tail -5 "$log")"
echo "PASS: close: exit code 0"
