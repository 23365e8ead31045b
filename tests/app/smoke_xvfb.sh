#!/usr/bin/env bash
# Starts the built program as a user would, on a virtual 1280 x 1024 X display,
# and checks that its window, 800 x 600 frame included, appears centred, with
# its icon. Under a window manager it then clicks "Combinations" and waits for
# the summary. It screenshots the framed window, closes it as a user would (through
# the window manager if there is one) and expects exit code 0.
# Usage: smoke_xvfb.sh <program> <close-window helper> <screenshot.png> [desktop]
# desktop: openbox (the default), bare (no window manager: no frame), or
# openbox-unasked (openbox hiding that it answers frame requests, so the
# program must correct its window once the frame is known).
set -euo pipefail
program=$1
close_window=$2
screenshot=$3
desktop=${4:-openbox}

title='Combinations and Permutations'
frame_expected='240 212 800 600'  # left top width height: (1280 - 800) / 2, (1024 - 600) / 2

fail() { echo "FAIL ($desktop): $*" >&2; exit 1; }

case $desktop in
    openbox | openbox-unasked | bare) ;;
    *) fail "unknown desktop \"$desktop\"" ;;
esac

display_file=$(mktemp)
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT

# The window may be mapped before its geometry and properties have all been
# set, so each check gets a few seconds to come true.
eventually() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# -displayfd picks a free display and writes its number once the server is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
eventually test -s "$display_file" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$display_file")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

if [ "$desktop" != bare ]; then
    # Its own default configuration, whatever the user's: theme and key bindings.
    openbox --config-file /etc/xdg/openbox/rc.xml 2>/dev/null &
    wm_pid=$!
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
    eventually wm_ready || fail "openbox did not start"
fi
if [ "$desktop" = openbox-unasked ]; then
    supported=$(xprop -root _NET_SUPPORTED | sed 's/^[^=]*= //')
    xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED \
        "$(sed 's/_NET_REQUEST_FRAME_EXTENTS, //; s/, _NET_REQUEST_FRAME_EXTENTS$//' <<<"$supported")"
    xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS && fail "could not hide the frame request"
fi

"$program" &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1) \
    || fail "no window titled \"$title\" appeared"
[ "$(xdotool getwindowpid "$window")" = "$app_pid" ] || fail "the window belongs to another process"

# left top width height of a window, as the X server has it.
geometry_of() {
    local info
    info=$(xwininfo -id "$1")
    field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
    echo "$(field 'Absolute upper-left X') $(field 'Absolute upper-left Y') $(field Width) $(field Height)"
}
# The frame: the window's ancestor just below the root; the window itself if none.
frame_of() {
    local id=$1 parent
    local root
    root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    while parent=$(xwininfo -id "$id" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p') \
        && [ "$parent" != "$root" ]; do
        id=$parent
    done
    echo "$id"
}

# Extents as the window manager reports them, left right top bottom; none without one.
extents='0 0 0 0'
if [ "$desktop" != bare ]; then
    read_extents() {
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,)
        [ -n "$extents" ]
    }
    eventually read_extents || fail "the window manager set no _NET_FRAME_EXTENTS"
fi
read -r left right top bottom <<<"$extents"
client_expected="$((240 + left)) $((212 + top)) $((800 - left - right)) $((600 - top - bottom))"

frame=$(frame_of "$window")
placed() {
    frame_actual=$(geometry_of "$frame")
    client_actual=$(geometry_of "$window")
    [ "$frame_actual" = "$frame_expected" ] && [ "$client_actual" = "$client_expected" ]
}
eventually placed || fail "frame at left top width height $frame_actual (expected $frame_expected)," \
    "client at $client_actual (expected $client_expected), extents left right top bottom $extents"
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (128 x 128)'; }
eventually has_icon || fail "the window shows no program icon"

if [ "$desktop" != bare ]; then
    # "Combinations" (stored at 20, 260, 237 x 30), then the summary label
    # (24, 448, 113 x 41) gains text: more than its background's one colour.
    xdotool mousemove --window "$window" 138 275 click 1
    summary_shown() {
        [ "$(import -window "$window" -crop 113x41+24+448 +repage png:- | convert png:- -format %k info:)" -gt 1 ]
    }
    eventually summary_shown || fail "no run summary appeared after clicking \"Combinations\""
fi

sleep 0.5  # let the last paint land before the screenshot
read -r x y width height <<<"$frame_actual"
import -window root -crop "${width}x${height}+${x}+${y}" +repage "$screenshot"
echo "screenshot: $screenshot"

if [ "$desktop" = bare ]; then
    "$close_window" "$window"
else
    "$close_window" --through-manager "$window"
fi
for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program still runs 5 s after its window was closed"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS ($desktop): extents left right top bottom $extents; frame at $frame_actual," \
    "client at $client_actual; closed, exit code 0"
