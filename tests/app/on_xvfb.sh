#!/usr/bin/env bash
# Usage: on_xvfb.sh <width>x<height> <command...>
# Runs a command on a virtual X display of its own, on X whatever session the
# tests were started from, and without a session bus, which only a desktop
# session has.
set -euo pipefail
source "$(dirname "$0")/../common/lib.sh"

start_xvfb "$1"
shift
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
"$@"
