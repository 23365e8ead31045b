#!/usr/bin/env bash
# Starts the built program on weston's headless backend, with no X server:
# its native window is 800 x 600, frame included, and carries the desktop
# file's app id, whether the compositor is named, found at wayland-0 or hands
# its socket over. With the Wayland plugin hidden, or with a socket file that
# nobody listens on, the program gives one line and exit status 2.
# Usage: wayland.sh <program> <desktop file> <the toolkit's platforms folder>
set -euo pipefail
program=$1
app_id=$(basename "$2" .desktop)
platforms=$3

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The compositor's own folder, as the session would give it: private to us.
runtime=$(mktemp -d)
chmod 0700 "$runtime"
weston_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
ulimit -c 0

unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XDG_SESSION_TYPE
export XDG_RUNTIME_DIR=$runtime

# No Xwayland: it has no seat on this backend.
weston --backend=headless-backend.so --width=1280 --height=1024 --idle-time=0 --no-config \
    --socket=wayland-0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/wayland-0" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
[ -S "$runtime/wayland-0" ] || { echo "FAIL: weston did not start: $(cat "$runtime/weston.log")" >&2; exit 1; }

# native_window <how the compositor is found> <command...>: runs the command,
# which starts the program with WAYLAND_DEBUG=1, until the window has been
# given its geometry, then checks the client's requests.
native_window() {
    local how=$1
    shift
    local log=$runtime/client.log
    WAYLAND_DEBUG=1 "$@" 2>"$log" &
    app_pid=$!
    for _ in $(seq 200); do
        grep -q 'set_window_geometry' "$log" && break
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    sleep 1  # a later correction, if any, lands too
    if ! kill "$app_pid" 2>/dev/null; then
        wait "$app_pid" || true
        app_pid=
        fail "$how: the program ended before it was stopped: $(grep -v '^\[' "$log" | tail -n 3)"
        return
    fi
    wait "$app_pid" || true
    app_pid=
    local id geometry
    id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' "$log" | tail -n 1)
    geometry=$(sed -n 's/.*xdg_surface@[0-9]*\.set_window_geometry(\(.*\))$/\1/p' "$log" | tail -n 1)
    if [ "$id" = "$app_id" ]; then
        echo "PASS: $how: app id $id"
    else
        fail "$how: app id \"$id\", expected \"$app_id\""
    fi
    if [ "$geometry" = '0, 0, 800, 600' ]; then
        echo "PASS: $how: window geometry $geometry"
    else
        fail "$how: last window geometry \"$geometry\", expected 0, 0, 800, 600"
    fi
}

# one_line <what> <text the line must hold> <command...>: the command must end
# with status 2 and exactly one line on standard error.
one_line() {
    local what=$1 needle=$2
    shift 2
    local errors=$runtime/errors status=0
    "$@" 2>"$errors" || status=$?
    if [ "$status" -ne 2 ] || [ "$(wc -l <"$errors")" -ne 1 ] || ! grep -qF -- "$needle" "$errors"; then
        fail "$what: exit status $status, expected 2 and one line naming $needle; stderr: $(cat "$errors")"
    else
        echo "PASS: $what: exit status 2 and: $(cat "$errors")"
    fi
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

# A socket file left behind by a compositor that is gone.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/wayland-dead"
one_line 'a dead socket file' 'WAYLAND_DISPLAY=wayland-dead' env WAYLAND_DISPLAY=wayland-dead "$program"

# The Wayland plugin hidden: a folder with only the X plugin over the
# toolkit's own, in a mount namespace of this test's own.
hidden=$runtime/platforms
mkdir "$hidden"
cp "$platforms"/libqxcb.so "$hidden"/ 2>/dev/null || true
in_namespace=(unshare -m)
[ "$(id -u)" -eq 0 ] || in_namespace=(unshare -rm)
if ! "${in_namespace[@]}" true 2>/dev/null; then
    echo "SKIP: the Wayland plugin hidden: ${in_namespace[*]} is refused here"
else
    for how in 'WAYLAND_DISPLAY named' 'only wayland-0'; do
        settings=()
        [ "$how" = 'only wayland-0' ] || settings=(WAYLAND_DISPLAY=wayland-0)
        one_line "the Wayland plugin hidden, $how" 'qt6-wayland' "${in_namespace[@]}" sh -c \
            'mount --bind "$1" "$2" && shift 2 && exec env "$@"' sh "$hidden" "$platforms" \
            "${settings[@]}" "$program"
    done
fi

[ "$failures" -eq 0 ] || exit 1
