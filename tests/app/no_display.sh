#!/usr/bin/env bash
# Starts the built program where no window system can be reached and expects
# one line of advice on standard error and exit status 2, not an abort; with
# an explicit QT_QPA_PLATFORM the program needs no display.
# Usage: no_display.sh <program>
set -euo pipefail
program=$1

fail() { echo "FAIL: $*" >&2; exit 1; }

# A display number with neither a server's socket nor its lock file.
absent=4000
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do
    absent=$((absent + 1))
done

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
ulimit -c 0  # an abort leaves no core behind, even on failure

# expect_advice <how DISPLAY reads in the advice> <environment settings...>
expect_advice() {
    local where=$1
    shift
    local status=0
    env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$program" 2>"$errors" || status=$?
    local expected="No display could be opened ($where): set DISPLAY to a running X server, or run the program under xvfb-run."
    local settings=${*:-nothing set}
    [ "$status" -eq 2 ] || fail "with $settings the exit status was $status, expected 2; stderr: $(cat "$errors")"
    [ "$(cat "$errors")" = "$expected" ] || fail "with $settings stderr was: $(cat "$errors")"
    echo "PASS: with $settings, exit status 2 and: $(cat "$errors")"
}

expect_advice 'DISPLAY is not set'
expect_advice "DISPLAY=:$absent" DISPLAY=":$absent"
# A Wayland name whose compositor is not there is no window system either.
expect_advice 'DISPLAY is not set' XDG_RUNTIME_DIR="${errors%/*}" WAYLAND_DISPLAY=wayland-absent-$$

# A chosen platform needs no display: the program runs on until stopped.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 1 "$program" 2>"$errors" || status=$?
[ "$status" -eq 124 ] || fail "offscreen without a display ended with status $status; stderr: $(cat "$errors")"
echo "PASS: offscreen without a display still ran after 1 s"
