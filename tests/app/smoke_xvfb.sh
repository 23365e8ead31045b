#!/usr/bin/env bash
# Starts the built program as a user would, on a virtual X display, and
# checks it in named steps:
#   placement            its window's frame is the form's size, scaled and
#                        centred on the screen (on a smaller screen: on it);
#   link and icon        the link's blue text along its bottom, and its icon;
#   run and message box  under a window manager, "Combinations" gives a
#                        summary; where the window shows whole, a run refused
#                        for its display strings stops at a message box whose
#                        frame is centred, and Return closes the box;
#   close                a screenshot of the framed window, then the window
#                        closed as a user would (through the window manager
#                        if there is one), and exit code 0.
# Usage: smoke_xvfb.sh <program> <close-window helper> <screenshot.png>
#            [desktop [scale [hide-frame-request helper]]]
# desktop: openbox (the default), bare (no window manager: no frame), or
# openbox-unasked (openbox hiding that it answers frame requests, so the
# program must correct its window once the frame is known; needs the
# hide-frame-request helper).
# scale: 1 (the default, on 1280 x 1024), 2 (QT_SCALE_FACTOR=2 on 2560 x 2048),
# xft192 (the X resource Xft.dpi: 192 on 2560 x 2048), or small1.5
# (QT_SCALE_FACTOR=1.5 on 1366 x 768, where the window must fit the screen).
# At a scale other than 1 the toolkit rounds positions and sizes, so there the
# frame may be 1 device pixel off.
set -euo pipefail
. "$(dirname "$0")/../common/lib.sh"
. "$(dirname "$0")/../common/form.sh"
program=$1
close_window=$2
screenshot=$3
desktop=${4:-openbox}
scale=${5:-1}
hide_frame_request=${6:-}

title='Combinations and Permutations'
box_title='Combiperm'

case $desktop in
    openbox | bare) ;;
    openbox-unasked) [ -n "$hide_frame_request" ] || fail "openbox-unasked needs the hide-frame-request helper" ;;
    *) fail "unknown desktop \"$desktop\"" ;;
esac
xft_dpi=
case $scale in
    1) screen=1280x1024 ratio=1 ;;
    2) screen=2560x2048 ratio=2; export QT_SCALE_FACTOR=2 ;;
    xft192) screen=2560x2048 ratio=2 xft_dpi=192 ;;
    small1.5) screen=1366x768 ratio=1.5; export QT_SCALE_FACTOR=1.5 ;;
    *) fail "unknown scale \"$scale\"" ;;
esac
screen_width=${screen%x*}
screen_height=${screen#*x}

# device <logical pixels>: the same length on the screen, rounded.
device() { awk -v v="$1" -v r="$ratio" 'BEGIN { printf "%d", v * r + 0.5 }'; }

# Where the checks look and click, from the form.
compute_button=$(form_rect ComputeCBtn)
summary_label=$(form_rect CountLbl)
display_strings_edit=$(form_rect TranslateStrings)
link=$(form_rect StaticText1)
read -r _ _ _ link_height <<<"$link"

# The outer rectangle expected, left top width height: the form's size
# scaled and centred; empty where that does not fit and the window only has
# to be on the screen.
form=$(form_rect Form1)
read -r _ _ form_width form_height <<<"$form"
outer_width=$(device "$form_width")
outer_height=$(device "$form_height")
frame_expected=
if [ "$outer_width" -le "$screen_width" ] && [ "$outer_height" -le "$screen_height" ]; then
    frame_expected="$(((screen_width - outer_width) / 2)) $(((screen_height - outer_height) / 2)) $outer_width $outer_height"
fi

# window_titled <title>: the first visible window of that title.
window_titled() {
    local windows
    windows=$(xdotool search --onlyvisible --name "^$1\$") && head -n1 <<<"$windows"
}

# geometry <window>: left top width height of its client, as the X server has it.
geometry() {
    xwininfo -id "$1" | awk -F ': *' '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width/ { width = $2 } /^ *Height/ { height = $2 } END { print x, y, width, height }'
}

# frame_extents <window>: left right top bottom of its frame as the window
# manager reports them, 0 0 0 0 without one; fails while none are reported.
frame_extents() {
    if [ "$desktop" = bare ]; then
        echo 0 0 0 0
        return
    fi
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,)
    [ -n "$extents" ] && echo "$extents"
}

# outer <window> <extents>: left top width height of its client grown by the extents.
outer() {
    local x y width height left right top bottom
    read -r x y width height <<<"$(geometry "$1")"
    read -r left right top bottom <<<"$2"
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}


# placed <window> <extents>: prints its outer rectangle; true where that is
# the one expected, or on the screen where none is.
placed() {
    local rectangle x y width height
    rectangle=$(outer "$1" "$2")
    echo "$rectangle"
    if [ -n "$frame_expected" ]; then
        near "$ratio" "$rectangle" "$frame_expected"
    else
        read -r x y width height <<<"$rectangle"
        [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screen_width" ] \
            && [ $((y + height)) -le "$screen_height" ]
    fi
}

# centred <window> <extents>: prints its outer rectangle; true where that
# rectangle's centre is the screen's, twice over to stay in integers.
centred() {
    local rectangle x y width height
    rectangle=$(outer "$1" "$2")
    echo "$rectangle"
    read -r x y width height <<<"$rectangle"
    local across=$((2 * x + width - screen_width)) down=$((2 * y + height - screen_height))
    [ "${across#-}" -le 2 ] && [ "${down#-}" -le 2 ]
}

# colours_in <window> <logical rectangle>: how many colours that part of the window shows.
colours_in() {
    local x y width height
    read -r x y width height <<<"$2"
    import -window "$1" -crop "$(device "$width")x$(device "$height")+$(device "$x")+$(device "$y")" +repage png:- \
        | convert png:- -format %k info:
}

# click <window> <logical rectangle>: a click at the rectangle's centre.
click() {
    local x y width height
    read -r x y width height <<<"$2"
    xdotool mousemove --window "$1" "$(device $((x + width / 2)))" "$(device $((y + height / 2)))" click 1
}

# link_shown <window>: the link's blue text in the strip along the bottom of its client.
link_shown() {
    local width height strip
    read -r _ _ width height <<<"$(geometry "$1")"
    strip=$(device "$link_height")
    import -window "$1" -crop "${width}x${strip}+0+$((height - strip))" +repage png:- \
        | convert png:- -format %c histogram:info:- | grep '#0000FF' >/dev/null
}

has_icon() { xprop -id "$1" _NET_WM_ICON | grep 'Icon (128 x 128)' >/dev/null; }

# The summary label gains text: more than its background's one colour.
summary_shown() { [ "$(colours_in "$1" "$summary_label")" -gt 1 ]; }

box_closed() { ! xwininfo -id "$1" >/dev/null 2>&1 || ! xwininfo -id "$1" | grep IsViewable >/dev/null; }

# The steps, as listed above. The window may be mapped before its geometry
# and properties have all been set, so each check gets a few seconds to come
# true.

placement() {
    local window=$1 extents expected rectangle
    extents=$(eventually 10 "the window manager's _NET_FRAME_EXTENTS on the window" frame_extents "$window")
    expected="${frame_expected:-a place on the $screen screen} (left top width height)"
    rectangle=$(eventually 10 "the outer rectangle at $expected, with extents left right top bottom $extents" \
        placed "$window" "$extents")
    echo "PASS: placement: extents left right top bottom $extents; outer rectangle at $rectangle"
}

link_and_icon() {
    eventually 10 "the link's blue text along the bottom of the window" link_shown "$1"
    eventually 10 "the program's 128 x 128 icon on the window" has_icon "$1"
    echo "PASS: link and icon"
}

run_and_message_box() {
    local window=$1 box extents rectangle
    click "$window" "$compute_button"
    eventually 10 "a run summary after clicking \"Combinations\"" summary_shown "$window"
    echo "PASS: run: a summary after clicking \"Combinations\""
    # Only where the window shows whole: on the small screen the display
    # strings' edit is scrolled out of sight.
    [ -n "$frame_expected" ] || return 0
    # One display string where N is 6: the run stops at its message box.
    click "$window" "$display_strings_edit"
    xdotool type x
    click "$window" "$compute_button"
    box=$(eventually 10 "a message box for a wrong count of display strings" window_titled "$box_title")
    extents=$(eventually 10 "the window manager's _NET_FRAME_EXTENTS on the message box" frame_extents "$box")
    rectangle=$(eventually 10 "the message box's frame centred on the $screen screen" centred "$box" "$extents")
    xdotool key Return
    eventually 10 "Return to close the message box" box_closed "$box"
    echo "PASS: message box: extents left right top bottom $extents; outer rectangle at $rectangle; closed by Return"
}

close() {
    local window=$1 app=$2 x y width height status=0
    sleep 0.5 # let the last paint land before the screenshot
    read -r x y width height <<<"$(outer "$window" "$(frame_extents "$window")")"
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$screenshot"
    echo "screenshot: $screenshot"
    if [ "$desktop" = bare ]; then
        "$close_window" "$window"
    else
        "$close_window" --through-manager "$window"
    fi
    wait_gone 10 "the program to end after its window was closed" "$app" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
    echo "PASS: close: exit code 0"
}

echo "desktop $desktop, scale $scale"
start_xvfb "$screen"
[ -z "$xft_dpi" ] || xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s' "$xft_dpi")"
if [ "$desktop" != bare ]; then
    start_wm
fi
if [ "$desktop" = openbox-unasked ]; then
    "$hide_frame_request"
    xprop -root _NET_SUPPORTED | grep _NET_REQUEST_FRAME_EXTENTS >/dev/null && fail "could not hide the frame request"
    xprop -root _NET_SUPPORTED | grep _NET_FRAME_EXTENTS >/dev/null || fail "hid the frame extents too"
fi

"$program" &
app_pid=$!
at_exit stop "$app_pid"
window=$(eventually 20 "a window titled \"$title\"" window_titled "$title")
[ "$(xdotool getwindowpid "$window")" = "$app_pid" ] || fail "the window belongs to another process"

placement "$window"
link_and_icon "$window"
if [ "$desktop" != bare ]; then
    run_and_message_box "$window"
fi
close "$window" "$app_pid"
