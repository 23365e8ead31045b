#!/usr/bin/env bash
# Starts the built program as a user would, on a virtual X display, and checks
# that its window, 800 x 600 frame included (in logical pixels), appears
# centred, with its icon and with the link along its bottom edge. Under a
# window manager it then clicks "Combinations" and waits for the summary, and
# where the frame's place is known, it makes a run refuse its display strings
# and checks that the message box's frame is centred, then closes the box
# with Return.
# It screenshots the framed window, closes it as a user would (through the
# window manager if there is one) and expects exit code 0.
# Usage: smoke_xvfb.sh <program> <close-window helper> <screenshot.png> [desktop [scale]]
# (the hide-frame-request helper is taken from beside the close-window one)
# desktop: openbox (the default), bare (no window manager: no frame), or
# openbox-unasked (openbox hiding that it answers frame requests, so the
# program must correct its window once the frame is known).
# scale: 1 (the default, on 1280 x 1024), 2 (QT_SCALE_FACTOR=2 on 2560 x 2048),
# xft192 (the X resource Xft.dpi: 192 on 2560 x 2048), or small1.5
# (QT_SCALE_FACTOR=1.5 on 1366 x 768, where the window must fit the screen).
# At a scale other than 1 the toolkit rounds positions and sizes, so there the
# frame may be 1 device pixel off.
set -euo pipefail
program=$1
close_window=$2
hide_frame_request=$(dirname "$close_window")/app_hide_frame_request
screenshot=$3
desktop=${4:-openbox}
scale=${5:-1}

title='Combinations and Permutations'
box_title='Combiperm'

fail() { echo "FAIL ($desktop): $*" >&2; exit 1; }

case $desktop in
    openbox | openbox-unasked | bare) ;;
    *) fail "unknown desktop \"$desktop\"" ;;
esac
xft_dpi=
# left top width height: (screen - outer) / 2; empty where the window only has to fit.
case $scale in
    1) screen=1280x1024 ratio=1 frame_expected='240 212 800 600' ;;
    2) screen=2560x2048 ratio=2 frame_expected='480 424 1600 1200'; export QT_SCALE_FACTOR=2 ;;
    xft192) screen=2560x2048 ratio=2 frame_expected='480 424 1600 1200' xft_dpi=192 ;;
    small1.5) screen=1366x768 ratio=1.5 frame_expected=; export QT_SCALE_FACTOR=1.5 ;;
    *) fail "unknown scale \"$scale\"" ;;
esac
device() { awk -v v="$1" -v r="$ratio" 'BEGIN { printf "%d", v * r + 0.5 }'; }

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
# -noreset keeps the X resources when the last client leaves.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
eventually test -s "$display_file" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$display_file")"
# On X whatever session the test was started from; the toolkit picks its
# platform itself, as for a user.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY WAYLAND_SOCKET
export XDG_SESSION_TYPE=x11
[ -z "$xft_dpi" ] || xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s' "$xft_dpi")"

if [ "$desktop" != bare ]; then
    # Its own default configuration, whatever the user's: theme and key bindings.
    openbox --config-file /etc/xdg/openbox/rc.xml 2>/dev/null &
    wm_pid=$!
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
    eventually wm_ready || fail "openbox did not start"
fi
if [ "$desktop" = openbox-unasked ]; then
    "$hide_frame_request"
    xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS && fail "could not hide the frame request"
    xprop -root _NET_SUPPORTED | grep -q _NET_FRAME_EXTENTS || fail "hid the frame extents too"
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
# Extents as the window manager reports them, left right top bottom; none without one.
extents_of() {
    extents='0 0 0 0'
    if [ "$desktop" != bare ]; then
        read_extents() {
            extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,)
            [ -n "$extents" ]
        }
        eventually read_extents "$1" || fail "the window manager set no _NET_FRAME_EXTENTS on $1"
    fi
    read -r left right top bottom <<<"$extents"
}
extents_of "$window"

# The outer rectangle: the client grown by the extents.
outer_of_client() {
    local x y width height
    read -r x y width height <<<"$(geometry_of "${1:-$window}")"
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}
# Each of left top width height within the rounding the scale allows.
near() {
    local tolerance=0 i
    [ "$ratio" = 1 ] || tolerance=1
    read -r -a actual <<<"$1"
    read -r -a expected <<<"$2"
    for i in 0 1 2 3; do
        local difference=$((actual[i] - expected[i]))
        [ "${difference#-}" -le "$tolerance" ] || return 1
    done
}
on_screen() {
    local x y width height
    read -r x y width height <<<"$1"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "${screen%x*}" ] && [ $((y + height)) -le "${screen#*x}" ]
}
placed() {
    outer_actual=$(outer_of_client)
    if [ -n "$frame_expected" ]; then near "$outer_actual" "$frame_expected"; else on_screen "$outer_actual"; fi
}
eventually placed || fail "outer rectangle at left top width height $outer_actual" \
    "(expected ${frame_expected:-one on the $screen screen}), extents left right top bottom $extents"

# The link's blue text along the bottom edge of the window's client.
link_shown() {
    local width height
    read -r _ _ width height <<<"$(geometry_of "$window")"
    local strip
    strip=$(device 20)
    import -window "$window" -crop "${width}x${strip}+0+$((height - strip))" +repage png:- \
        | convert png:- -format %c histogram:info:- | grep '#0000FF' >/dev/null
}
eventually link_shown || fail "the link does not show along the bottom of the window"
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (128 x 128)'; }
eventually has_icon || fail "the window shows no program icon"

if [ "$desktop" != bare ]; then
    # "Combinations" (stored at 20, 260, 237 x 30), then the summary label
    # (24, 448, 113 x 41) gains text: more than its background's one colour.
    xdotool mousemove --window "$window" "$(device 138)" "$(device 275)" click 1
    summary_shown() {
        local crop
        crop="$(device 113)x$(device 41)+$(device 24)+$(device 448)"
        [ "$(import -window "$window" -crop "$crop" +repage png:- | convert png:- -format %k info:)" -gt 1 ]
    }
    eventually summary_shown || fail "no run summary appeared after clicking \"Combinations\""
fi

if [ "$desktop" != bare ] && [ -n "$frame_expected" ]; then
    # One display string where N is 6: the run stops at its message box.
    xdotool mousemove --window "$window" "$(device 400)" "$(device 500)" click 1 type x
    xdotool mousemove --window "$window" "$(device 138)" "$(device 275)" click 1
    box=$(timeout 10 xdotool search --sync --onlyvisible --name "^$box_title\$" | head -n1) \
        || fail "no message box appeared for a wrong count of display strings"
    extents_of "$box"
    # Its frame's centre at the screen's centre, twice over to stay in integers.
    box_centred() {
        local x y width height
        box_outer=$(outer_of_client "$box")
        read -r x y width height <<<"$box_outer"
        local across=$((2 * x + width - ${screen%x*})) down=$((2 * y + height - ${screen#*x}))
        [ "${across#-}" -le 2 ] && [ "${down#-}" -le 2 ]
    }
    eventually box_centred || fail "the message box's frame at $box_outer is not centred on the $screen screen"
    echo "message box: extents $extents, outer rectangle at $box_outer"
    xdotool key Return
    box_closed() { ! xwininfo -id "$box" >/dev/null 2>&1 || ! xwininfo -id "$box" | grep -q IsViewable; }
    eventually box_closed || fail "Return did not close the message box"
    extents_of "$window"  # the main window's again, for the summary line
fi

sleep 0.5  # let the last paint land before the screenshot
read -r x y width height <<<"$outer_actual"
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
echo "PASS ($desktop, scale $scale): extents left right top bottom $extents; outer rectangle at" \
    "$outer_actual; closed, exit code 0"
