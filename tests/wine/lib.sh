# shellcheck shell=bash
# What the tests of the program under wine share, sourced after
# tests/common/lib.sh and form.sh: a fresh wine prefix, a window found by its
# title, a click on a control of the form, and the lines Results holds.

# fresh_prefix <folder> <log>: a new wine prefix in the folder for the rest
# of the script, its server kept a minute past the last program and ended
# with the script. Nothing of the host's Qt settings reaches a program: wine
# passes only WINEQT_*, and none is set. wine's output goes to the log, so
# that its server and services hold no test runner's pipe open; Mono and
# Gecko are off (their installers would wait for a click), and so is
# winemenubuilder, which would turn the prefix's shortcuts and file types
# into entries of the host's desktop menus. Wine reads arguments and paths
# through the Unix locale: UTF-8, whatever the caller's.
fresh_prefix() {
    unset WINEPATH WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR WINEQT_FORCE_STDERR_LOGGING LC_ALL LC_CTYPE
    export LANG=C.UTF-8
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
    wine_log=$2
    mkdir -p "$WINEPREFIX"
    at_exit wineserver -k
    wineserver -p60 </dev/null >>"$wine_log" 2>&1
    wineboot --init </dev/null >>"$wine_log" 2>&1 || fail "wineboot could not make a prefix: $(tail -5 "$wine_log")"
}

# The DPI's scale of logical pixels to the screen's; 1 unless a test sets it.
ratio=1

# device <logical pixels>: the same length on the screen, rounded.
device() { awk -v v="$1" -v r="$ratio" 'BEGIN { printf "%d", v * r + 0.5 }'; }

# click <window> <widget>: a click in the middle of a widget of the form.
click() {
    local x y width height
    read -r x y width height <<<"$(form_rect "$2")"
    xdotool mousemove --window "$1" "$(device $((x + width / 2)))" "$(device $((y + height / 2)))" click 1
}

# window_titled <title>: the first visible X window of exactly that title.
window_titled() {
    local windows
    windows=$(xdotool search --onlyvisible --name "^$1\$") && head -n1 <<<"$windows"
}

# results_lines <window>: how many lines Results holds, copied to the
# clipboard (Ctrl+A, Ctrl+C), which wine shares with X; succeeds at the 120
# of "Permutations" at 6 taken 3.
results_lines() {
    click "$1" Memo1
    xdotool key ctrl+a ctrl+c
    local lines
    lines=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | grep -c .) || true
    echo "$lines"
    [ "$lines" = 120 ]
}
