#!/usr/bin/env bash
# Starts the built program on weston's headless backend, with no X server:
# its native window has the form's size, frame included, and carries the
# desktop file's app id, whether the compositor is named, found at wayland-0
# or hands its socket over. With the Wayland plugin hidden, the program gives
# one line and exit status 2; where this machine refuses the namespace that
# hides it, the test says so and exits 77, which CTest counts as skipped.
# Usage: wayland.sh <program> <desktop file> <the toolkit's platforms folder> [x11|wayland-only]
# wayland-only: a build without X11, whose advice names only Wayland.
set -euo pipefail
. "$(dirname "$0")/../common/lib.sh"
. "$(dirname "$0")/../common/form.sh"
program=$1
app_id=$(basename "$2" .desktop)
platforms=$3
build=${4:-x11}

form=$(form_rect Form1)
read -r _ _ form_width form_height <<<"$form"

# The compositor's own folder, as the session would give it: private to us.
clear_session
runtime=$(mktemp -d)
chmod 0700 "$runtime"
at_exit rm -rf "$runtime"
export XDG_RUNTIME_DIR=$runtime
ulimit -c 0

# weston_listens: its socket is there; else prints the end of its log.
weston_listens() {
    [ -S "$runtime/wayland-0" ] || { tail -n 3 "$runtime/weston.log"; false; }
}
# No Xwayland: it has no seat on this backend.
weston --backend=headless-backend.so --width=1280 --height=1024 --idle-time=0 --no-config \
    --socket=wayland-0 >"$runtime/weston.log" 2>&1 &
at_exit stop $!
eventually 10 "weston to start" weston_listens

# configured_or_ended <client log> <pid>: the window has been given its
# geometry, or the program has ended.
configured_or_ended() {
    grep -q 'set_window_geometry' "$1" || not_running "$2"
}

# native_window <how the compositor is found> <command...>: runs the command,
# which starts the program with WAYLAND_DEBUG=1, until the window has been
# given its geometry, then checks the client's requests.
native_window() {
    local how=$1
    shift
    local log=$runtime/client.log app_pid
    WAYLAND_DEBUG=1 "$@" 2>"$log" &
    app_pid=$!
    at_exit stop "$app_pid"
    eventually 20 "$how: the window's geometry" configured_or_ended "$log" "$app_pid"
    sleep 1 # a later correction, if any, lands too
    kill "$app_pid" 2>/dev/null \
        || fail "$how: the program ended before it was stopped: $(grep -v '^\[' "$log" | tail -n 3)"
    wait "$app_pid" || true
    local id geometry
    id=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\(.*\)")$/\1/p' "$log" | tail -n 1)
    geometry=$(sed -n 's/.*xdg_surface[@#][0-9]*\.set_window_geometry(\(.*\))$/\1/p' "$log" | tail -n 1)
    [ "$id" = "$app_id" ] || fail "$how: app id \"$id\", expected \"$app_id\""
    echo "PASS: $how: app id $id"
    [ "$geometry" = "0, 0, $form_width, $form_height" ] \
        || fail "$how: last window geometry \"$geometry\", expected 0, 0, $form_width, $form_height"
    echo "PASS: $how: window geometry $geometry"
}

native_window 'WAYLAND_DISPLAY named' env WAYLAND_DISPLAY=wayland-0 "$program"
native_window 'only wayland-0' "$program"
# A compositor starting the program hands it a connected socket.
native_window 'WAYLAND_SOCKET handed over' python3 -c '
import os, socket, sys
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])
os.set_inheritable(s.fileno(), True)
os.environ["WAYLAND_SOCKET"] = str(s.fileno())
os.execv(sys.argv[2], sys.argv[2:])' "$runtime/wayland-0" "$program"

# plugin_missing_line <how the compositor was named>: the program's line
# where a compositor answers there but the toolkit has no Wayland plugin.
plugin_missing_line() {
    local found="a Wayland compositor answers at $1, but the toolkit's Wayland plugin is missing"
    case $build in
    x11) echo "No display could be opened ($found; DISPLAY is not set): install qt6-wayland," \
        "or set DISPLAY to a running X server, or run the program under xvfb-run." ;;
    wayland-only) echo "No display could be opened ($found): install qt6-wayland." ;;
    *) fail "unknown build \"$build\"" ;;
    esac
}

# The Wayland plugin hidden: a folder with only the X plugin over the
# toolkit's own, in a mount namespace of this test's own.
hidden=$runtime/platforms
mkdir "$hidden"
cp "$platforms"/libqxcb.so "$hidden"/ 2>/dev/null || true
in_namespace=(unshare -m)
[ "$(id -u)" -eq 0 ] || in_namespace=(unshare -rm)
if ! "${in_namespace[@]}" true 2>/dev/null; then
    echo "SKIP: the Wayland plugin hidden: ${in_namespace[*]} is refused here"
    exit 77
fi
for named in WAYLAND_DISPLAY=wayland-0 wayland-0; do
    settings=()
    [ "$named" = wayland-0 ] || settings=("$named")
    line=$(plugin_missing_line "$named")
    expect_exit_line "the Wayland plugin hidden, the compositor at $named" "$line" \
        "${in_namespace[@]}" sh -c 'mount --bind "$1" "$2" && shift 2 && exec env "$@"' sh "$hidden" "$platforms" \
        "${settings[@]}" "$program"
done
