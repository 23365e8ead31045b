#!/usr/bin/env bash
# How long the program takes to start against a plain Qt window with the same
# standard controls (bench_plain_window) and an empty window: exec to the
# window's first map, as the X server reports it, in interleaved rounds on a
# virtual X display, first with no window manager, then under openbox. The
# plain window with one of the program's own start-up costs added says what
# each costs. The fonts are the machine's, as a user's start would find them.
# Nothing of the caller's desktop reaches the programs: they get a fresh
# environment (printed first) with no session bus, as the tests have none,
# and no QT_* setting; HOME and the fonts' settings and cache are kept.
# Usage: bench/startup.sh [build folder] [rounds]  (build/default, 21)
set -euo pipefail
. "$(dirname "$0")/../tests/common/lib.sh"
build=${1:-build/default}
rounds=${2:-21}
bench=$build/bench
for file in "$build/app/CombiPerm" "$bench"/bench_{plain_window,plain_window_with,empty_window,startup_rounds}; do
    [ -x "$file" ] || fail "no $file: build the default preset first (cmake --build --preset default)"
done

# The programs, one a line: name, program file and arguments, tab-separated.
programs() {
    local tab=$'\t' cost
    echo "program$tab$build/app/CombiPerm"
    echo "plain window$tab$bench/bench_plain_window"
    echo "empty window$tab$bench/bench_empty_window"
    for cost in display-check accessible stand-in-face spin-edits window-icon decoration-extents; do
        echo "plain window + $cost$tab$bench/bench_plain_window_with$tab$cost"
    done
}

# A session's private runtime folder.
runtime=$(mktemp -d)
chmod 0700 "$runtime"
at_exit rm -rf "$runtime"

echo "$(fc-list | wc -l) fonts, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
start_xvfb 1280x1024
environment=(PATH="$PATH" HOME="$HOME" DISPLAY="$DISPLAY" XDG_SESSION_TYPE=x11 XDG_RUNTIME_DIR="$runtime"
    DBUS_SESSION_BUS_ADDRESS=disabled:)
for name in LANG XDG_CACHE_HOME FONTCONFIG_FILE FONTCONFIG_PATH; do
    [ -z "${!name:-}" ] || environment+=("$name=${!name}")
done
echo "The programs' environment:"
env -i "${environment[@]}" env | LC_ALL=C sort | sed 's/^/  /'
rounds_on() {
    programs | env -i "${environment[@]}" "$bench/bench_startup_rounds" "$rounds" "$1"
}
rounds_on "Xvfb, no window manager"
start_wm
rounds_on "Xvfb, openbox"
