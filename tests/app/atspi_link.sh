#!/usr/bin/env bash
# Starts the built program as a screen reader's user runs it: on a virtual X
# display, with a private session bus and the accessibility bus. Reads its
# accessible tree once over AT-SPI and presses the link through its action;
# the address must reach the browser, a stub here, once.
# Usage: atspi_link.sh <program> <reader.py>
set -euo pipefail
program=$1
reader=$2

# A fresh display and bus of our own; then this script once more inside them.
if [ -z "${ATSPI_LINK_INSIDE:-}" ]; then
    exec env ATSPI_LINK_INSIDE=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
        dbus-run-session -- bash "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

stub=$(mktemp -d)
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    rm -rf "$stub"
}
trap cleanup EXIT

# The browser: the desktop's opener, which notes each address it is given.
opened=$stub/opened
cat >"$stub/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
STUB
chmod +x "$stub/xdg-open"

unset WAYLAND_DISPLAY WAYLAND_SOCKET
# On a fresh bus nothing tells the toolkit a screen reader listens: it is told here.
PATH=$stub:$PATH QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=x11 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
app_pid=$!

timeout 30 /usr/bin/python3 "$reader" "$app_pid" "$opened" || fail "the reader failed (status $?)"
