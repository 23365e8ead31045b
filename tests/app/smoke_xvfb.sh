#!/usr/bin/env bash
# Starts the built program as a user would, on a virtual 1280 x 1024 X display
# with no window manager; checks where its window appears, its size and icon,
# takes a screenshot, closes the window like a close box and expects exit code 0.
# Usage: smoke_xvfb.sh <program> <close-window helper> <screenshot.png>
set -euo pipefail
program=$1
close_window=$2
screenshot=$3

title='Combinations and Permutations'
expected='244 225 792 573'  # left top width height: (1280 - 792) / 2, (1024 - 573) / 2

fail() { echo "FAIL: $*" >&2; exit 1; }

display_file=$(mktemp)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT

# -displayfd picks a free display and writes its number once the server is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$display_file")"
unset QT_QPA_PLATFORM

"$program" &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1) \
    || fail "no window titled \"$title\" appeared"
[ "$(xdotool getwindowpid "$window")" = "$app_pid" ] || fail "the window belongs to another process"

# The window may be mapped before its geometry and properties have all been
# set, so each check gets a few seconds to come true.
eventually() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
geometry() {
    local info
    info=$(xwininfo -id "$window")
    field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
    actual="$(field 'Absolute upper-left X') $(field 'Absolute upper-left Y') $(field Width) $(field Height)"
}
centred() { geometry && [ "$actual" = "$expected" ]; }
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (128 x 128)'; }

eventually centred || fail "window at left top width height $actual, expected $expected"
eventually has_icon || fail "the window shows no program icon"

sleep 1  # let the first paint land before the screenshot
/usr/bin/import -window root "$screenshot"
echo "screenshot: $screenshot"

"$close_window" "$window"
for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program still runs 5 s after its window was closed"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS: window at $actual, closed, exit code 0"
