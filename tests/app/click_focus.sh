#!/usr/bin/env bash
# A quick click back into a control it has just left gives it the focus, and
# the keys that follow reach it. The toolkit sends the second press of a
# double click (within 400 ms, at the same place) as a double click alone,
# with no press before it, so each row's clicks and keys go to the X server
# as one xdotool command, which a slow machine still sends at once:
#   N                click into N, Tab, click into N again, Down: N steps;
#   R                the same with R, whose Tab leads to N: R steps, N stays
#                    as it was;
#   Display strings  click, Tab, click, End and "z": the text ends in "z";
#   Results          click, Tab, click and "z": the text holds a "z".
# What each control holds, and which has the focus, is read over AT-SPI.
# Usage: click_focus.sh <program>
set -euo pipefail
program=$1

# A session bus of our own, for the accessibility bus; then this script once more on it.
if [ -z "${CLICK_FOCUS_ON_BUS:-}" ]; then
    exec dbus-run-session -- env CLICK_FOCUS_ON_BUS=1 bash "$0" "$@"
fi
. "$(dirname "$0")/../common/lib.sh"
. "$(dirname "$0")/../common/form.sh"

title='Combinations and Permutations'

# controls: "focus=<role and name of each named control with the focus>" then "<name>=<text>" for N,
# R, Display strings and Results, one a line, as the accessibility tree has them.
controls() {
    /usr/bin/python3 - "$app_pid" <<'PY'
import sys

import pyatspi

pid = int(sys.argv[1])
window = next(app[0] for app in pyatspi.Registry.getDesktop(0)
              if app is not None and app.get_process_id() == pid and app.childCount > 0)
found = {}
focus = []


def walk(node):
    if node.name and node.getState().contains(pyatspi.STATE_FOCUSED):
        focus.append(f"{node.getRoleName()} {node.name}")
    if node.name in ("N things taken", "R at a time", "Display strings", "Results"):
        text = node.queryText()
        found[node.name] = text.getText(0, text.characterCount).replace("\n", "|")
    for child in node:
        if child is not None:
            walk(child)


walk(window)
print(f"focus={'; '.join(focus)}")
for name in ("N things taken", "R at a time", "Display strings", "Results"):
    print(f"{name}={found.get(name, '(missing)')}")
PY
}

# text_spot <widget>: window coordinates in the middle of a widget's text:
# left of a spin edit's buttons.
text_spot() {
    local x y width height
    read -r x y width height <<<"$(form_rect "$1")"
    case $1 in NCount | RCount) width=$((width - 11)) ;; esac
    echo "$((x + width / 2)) $((y + height / 2))"
}

# row <name> <widget> <keys after the second click...>: click into the
# widget, Tab, click into it again and press the keys, in one command.
row() {
    local spot
    row_name=$1
    spot=$(text_spot "$2")
    shift 2
    sleep 1 # no double click with the row before
    # shellcheck disable=SC2086 # the spot is two words
    xdotool mousemove --window "$window" $spot click 1 key Tab click 1 key "$@"
}

# holds <name> <pattern>: what the controls hold matches, for the control
# <name> or "focus", the extended regular expression (whole); prints them.
holds() {
    local seen
    seen=$(controls)
    echo "$seen"
    grep -E "^$1=$2\$" <<<"$seen" >/dev/null
}

# expect <name> <pattern>: holds comes true within 5 s, or the row fails.
problems=()
expect() {
    if (eventually 5 "" holds "$1" "$2") >/dev/null 2>&1; then
        echo "row \"$row_name\": $1 is /$2/"
    else
        problems+=("$row_name: $1 is not /$2/; the controls held: $(controls | paste -sd'|')")
    fi
}

start_xvfb 1280x1024
start_wm
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
app_pid=$!
at_exit stop "$app_pid"
window_up() { xdotool search --onlyvisible --name "^$title\$" | head -n1; }
window=$(eventually 20 "a window titled \"$title\"" window_up)
eventually 20 "the window on the accessibility bus" controls >/dev/null

row N NCount Down
expect focus "spin button N things taken"
expect "N things taken" 5

n_before=$(controls | sed -n 's/^N things taken=//p')
row R RCount Down
expect focus "spin button R at a time"
expect "R at a time" 2
expect "N things taken" "$n_before"

row "Display strings" TranslateStrings End z
expect focus "text Display strings"
expect "Display strings" ".*z"

row Results Memo1 z
expect focus "text Results"
expect Results ".*z.*"

if [ ${#problems[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${problems[@]}" >&2
    exit 1
fi
echo "PASS: a quick click back into each control focuses it, and its keys reach it"
