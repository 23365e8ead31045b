#!/usr/bin/env bash
# Starts the built program where no window system can be reached, or only a
# Wayland socket file that nobody listens on, or an X server that refuses the
# program, and expects one line of advice on standard error and exit status
# 2, not an abort; with an explicit QT_QPA_PLATFORM the program needs no
# display.
# Usage: no_display.sh <program> [x11|wayland-only]
# wayland-only: a build without X11, whose advice names only Wayland.
set -euo pipefail
. "$(dirname "$0")/../common/lib.sh"
program=$1
build=${2:-x11}

# A display number with neither a server's socket nor its lock file.
absent=4000
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do
    absent=$((absent + 1))
done

clear_session
runtime=$(mktemp -d) # an XDG_RUNTIME_DIR where no compositor listens
at_exit rm -rf "$runtime"
export XDG_RUNTIME_DIR=$runtime
# A socket file left behind by a compositor that is gone.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/wayland-dead"
ulimit -c 0 # an abort leaves no core behind, even on failure

# start_refusing_xvfb: an X server that lets in only clients with a cookie
# of its own, kept nowhere else; its display number in $refusing.
start_refusing_xvfb() {
    python3 - "$runtime/cookie" <<'PY'
import os, struct, sys

def field(data):
    return struct.pack(">H", len(data)) + data

# One entry for any host and display: family FamilyWild (65535).
entry = struct.pack(">H", 65535) + field(b"") + field(b"") + field(b"MIT-MAGIC-COOKIE-1") + field(os.urandom(16))
with open(sys.argv[1], "wb") as file:
    file.write(entry)
PY
    run_xvfb -auth "$runtime/cookie"
    # shellcheck disable=SC2154 # run_xvfb (lib.sh) sets it
    refusing=$xvfb_display
}

# expect_line <the line expected> <environment settings...>
expect_line() {
    local expected=$1
    shift
    expect_exit_line "with ${*:-nothing set}" "$expected" env "$@" "$program"
}

x_advice='set DISPLAY to a running X server, or run the program under xvfb-run.'
wayland_advice="set WAYLAND_DISPLAY to a running compositor's socket"
name=wayland-absent-$$
case $build in
x11)
    expect_line "No display could be opened (DISPLAY is not set): $x_advice"
    expect_line "No display could be opened (DISPLAY=:$absent): $x_advice" DISPLAY=":$absent"
    # A Wayland session with nothing at the default socket leaves only X.
    expect_line "No display could be opened (DISPLAY is not set): $x_advice" XDG_SESSION_TYPE=wayland
    # A name the user gave is named back.
    found="no Wayland compositor answers at WAYLAND_DISPLAY=$name; DISPLAY=:$absent"
    expect_line "No display could be opened ($found): $wayland_advice, or $x_advice" \
        WAYLAND_DISPLAY="$name" DISPLAY=":$absent"
    found="no Wayland compositor answers at WAYLAND_DISPLAY=wayland-dead; DISPLAY is not set"
    expect_line "No display could be opened ($found): $wayland_advice, or $x_advice" WAYLAND_DISPLAY=wayland-dead
    # A handed-over socket that is not open: the toolkit would abort.
    found="no Wayland compositor answers at WAYLAND_SOCKET=99; DISPLAY is not set"
    expect_line "No display could be opened ($found): $wayland_advice, or $x_advice" WAYLAND_SOCKET=99
    # A server that accepts the socket but refuses the client: the cookie it
    # asks for is one the program does not have.
    start_refusing_xvfb
    expect_line "No display could be opened (DISPLAY=:$refusing): $x_advice" DISPLAY=":$refusing" \
        XAUTHORITY="$runtime/no-cookies"
    ;;
wayland-only)
    expect_line "No display could be opened (no Wayland compositor answers at wayland-0): $wayland_advice." \
        DISPLAY=":$absent"
    found="no Wayland compositor answers at WAYLAND_DISPLAY=$name"
    expect_line "No display could be opened ($found): $wayland_advice." WAYLAND_DISPLAY="$name"
    found="no Wayland compositor answers at WAYLAND_DISPLAY=wayland-dead"
    expect_line "No display could be opened ($found): $wayland_advice." WAYLAND_DISPLAY=wayland-dead
    ;;
*) fail "unknown build \"$build\"" ;;
esac

# A chosen platform needs no display: the program runs on until stopped.
errors=$runtime/errors
status=0
QT_QPA_PLATFORM=offscreen timeout 1 "$program" 2>"$errors" || status=$?
[ "$status" -eq 124 ] || fail "offscreen without a display ended with status $status; stderr: $(cat "$errors")"
echo "PASS: offscreen without a display still ran after 1 s"
