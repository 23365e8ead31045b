#!/usr/bin/env bash
# Starts the built program where no window system can be reached and expects
# one line of advice on standard error and exit status 2, not an abort; with
# an explicit QT_QPA_PLATFORM the program needs no display.
# Usage: no_display.sh <program> [x11|wayland-only]
# wayland-only: a build without X11, whose advice names only Wayland.
set -euo pipefail
program=$1
build=${2:-x11}

fail() { echo "FAIL: $*" >&2; exit 1; }

# A display number with neither a server's socket nor its lock file.
absent=4000
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do
    absent=$((absent + 1))
done

errors=$(mktemp)
runtime=$(mktemp -d)  # an XDG_RUNTIME_DIR where no compositor listens
trap 'rm -rf "$errors" "$runtime"' EXIT
ulimit -c 0  # an abort leaves no core behind, even on failure

# expect_line <the line expected> <environment settings...>
expect_line() {
    local expected=$1
    shift
    local status=0
    env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$runtime" "$@" "$program" 2>"$errors" || status=$?
    local settings=${*:-nothing set}
    [ "$status" -eq 2 ] || fail "with $settings the exit status was $status, expected 2; stderr: $(cat "$errors")"
    [ "$(cat "$errors")" = "$expected" ] || fail "with $settings stderr was: $(cat "$errors")
expected: $expected"
    echo "PASS: with $settings, exit status 2 and: $(cat "$errors")"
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
    # A handed-over socket that is not open: the toolkit would abort.
    found="no Wayland compositor answers at WAYLAND_SOCKET=99; DISPLAY is not set"
    expect_line "No display could be opened ($found): $wayland_advice, or $x_advice" WAYLAND_SOCKET=99
    ;;
wayland-only)
    expect_line "No display could be opened (no Wayland compositor answers at wayland-0): $wayland_advice." \
        DISPLAY=":$absent"
    found="no Wayland compositor answers at WAYLAND_DISPLAY=$name"
    expect_line "No display could be opened ($found): $wayland_advice." WAYLAND_DISPLAY="$name"
    ;;
*) fail "unknown build \"$build\"" ;;
esac

# A chosen platform needs no display: the program runs on until stopped.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 1 "$program" 2>"$errors" || status=$?
[ "$status" -eq 124 ] || fail "offscreen without a display ended with status $status; stderr: $(cat "$errors")"
echo "PASS: offscreen without a display still ran after 1 s"
