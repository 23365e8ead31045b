#!/usr/bin/env bash
# One round of startup.sh from a desktop terminal's environment: it still
# runs, and nothing of that desktop reaches the programs (no QT_* setting,
# the session bus disabled); timings are not judged.
# Usage: startup_check.sh <build folder>
set -euo pipefail
here=$(dirname "$0")
. "$here/../tests/common/lib.sh"

output=$(QT_SCALE_FACTOR=3 QT_QPA_PLATFORMTHEME=gtk3 XDG_CURRENT_DESKTOP=GNOME \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus bash "$here/startup.sh" "$1" 1) ||
    fail "startup.sh failed: $output"
environment=$(sed -n '/^The programs. environment:$/,/^[^ ]/p' <<<"$output" | sed -n 's/^  //p')
[ -n "$environment" ] || fail "startup.sh printed no environment: $output"
leaked=$(grep -E '^(QT_|XDG_CURRENT_DESKTOP=)' <<<"$environment" || true)
[ -z "$leaked" ] || fail "the desktop's settings reach the programs: $leaked"
grep -qx 'DBUS_SESSION_BUS_ADDRESS=disabled:' <<<"$environment" ||
    fail "the programs' session bus is not disabled: $(grep DBUS <<<"$environment" || echo unset)"
grep -qx "HOME=$HOME" <<<"$environment" || fail "the programs lost HOME, and with it the fonts' cache"
echo "$output"
echo "PASS: nothing of the desktop reaches the programs; HOME kept, the session bus disabled"
