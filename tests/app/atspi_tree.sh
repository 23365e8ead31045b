#!/usr/bin/env bash
# Starts the built program as a screen reader's user runs it: on a virtual X
# display, with a private session bus and the accessibility bus. Reads its
# whole accessible tree once over AT-SPI (names, roles, N's value, no arrow
# buttons, the one link), the offsets of a letter outside the BMP written
# into Display strings, and presses the link through its action; the
# address must reach the browser, a stub here, once.
# Usage: atspi_tree.sh <program> <reader.py>
set -euo pipefail
program=$1
reader=$2

# A session bus of our own; then this script once more on it.
if [ -z "${ATSPI_TREE_ON_BUS:-}" ]; then
    exec dbus-run-session -- env ATSPI_TREE_ON_BUS=1 bash "$0" "$@"
fi
. "$(dirname "$0")/../common/lib.sh"

start_xvfb 1280x1024
stub=$(mktemp -d)
at_exit rm -rf "$stub"

# The browser: the desktop's opener, which notes each address it is given.
opened=$stub/opened
cat >"$stub/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
STUB
chmod +x "$stub/xdg-open"

# On a fresh bus nothing tells the toolkit a screen reader listens: it is told here.
PATH=$stub:$PATH QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
app_pid=$!
at_exit stop "$app_pid"

timeout 30 /usr/bin/python3 "$reader" "$app_pid" "$opened" || fail "the reader failed (status $?)"
