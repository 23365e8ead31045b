# shellcheck shell=bash
# What the shell tests share: one way to fail, one way to wait, one way to
# start a virtual X display and its window manager, one check of the line the
# program leaves where it opens no display; what a test starts is stopped when
# it ends. Sourced by each script after its own `set -euo pipefail`; the
# form's coordinates are in form.sh beside it. Call run_xvfb, start_xvfb,
# start_wm and at_exit directly, not inside $(...), where what they record
# would be lost.
# A grep at the end of a pipe reads all its input (>/dev/null, not -q): under
# pipefail, a writer that grep -q leaves behind dies of SIGPIPE and fails the
# pipe.

# fail <reason...>: says why the test failed and stops it.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# at_exit <command...>: runs the command when the script ends, however it
# ends; the last recorded first.
exit_commands=()
at_exit() {
    exit_commands+=("$(printf '%q ' "$@")")
}
run_exit_commands() {
    local i
    for ((i = ${#exit_commands[@]} - 1; i >= 0; i--)); do
        eval "${exit_commands[i]}" 2>/dev/null || true
    done
}
trap run_exit_commands EXIT

# stop <pid>: ends a process this script started in the background and
# waits for it; nothing where it has already ended.
stop() {
    [[ " $(jobs -p | tr '\n' ' ') " == *" $1 "* ]] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# eventually <seconds> <what> <command...>: runs the command every 0.1 s until
# it succeeds, then prints what it printed. After <seconds> it fails, naming
# what it waited for and what the command printed last.
eventually() {
    local seconds=$1 what=$2 seen
    shift 2
    local deadline=$((${EPOCHREALTIME/[.,]/} + seconds * 1000000))
    until seen=$("$@" 2>&1); do
        ((${EPOCHREALTIME/[.,]/} < deadline)) || fail "waited $seconds s for $what${seen:+; last: $seen}"
        sleep 0.1
    done
    [ -z "$seen" ] || printf '%s\n' "$seen"
}

# wait_gone <seconds> <what> <pid>: waits for a process this script started
# to end, as eventually does; returns its exit status.
wait_gone() {
    eventually "$1" "$2" not_running "$3"
    wait "$3"
}
not_running() {
    ! kill -0 "$1" 2>/dev/null
}

# clear_session: forgets the display session the test was started from, so
# that the program and the toolkit find only the display the test sets up.
clear_session() {
    unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE
}

# run_xvfb <Xvfb argument...>: a virtual X server for the rest of the script,
# its display number in $xvfb_display once it is ready. The server picks a
# free number itself and writes it once it is ready.
run_xvfb() {
    local ready
    ready=$(mktemp)
    at_exit rm -f "$ready"
    Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$ready" 2>/dev/null &
    at_exit stop $!
    eventually 10 "Xvfb to start" test -s "$ready"
    xvfb_display=$(head -n1 "$ready")
}

# start_xvfb <width>x<height>: a virtual X display of that size for the rest
# of the script, on X whatever the session; -noreset keeps the X resources
# when the last client leaves.
start_xvfb() {
    run_xvfb -screen 0 "$1x24" -noreset
    clear_session
    export DISPLAY=":$xvfb_display" XDG_SESSION_TYPE=x11
}

# start_wm: openbox on the display, with its own default configuration
# (theme and key bindings) whatever the user's.
start_wm() {
    openbox --config-file /etc/xdg/openbox/rc.xml 2>/dev/null &
    at_exit stop $!
    eventually 5 "openbox to start" wm_running
}
wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep 'window id' >/dev/null
}

# expect_exit_line <what> <line> <command...>: the command must end as the
# program does where it can open no display: exit status 2 and exactly
# <line> on standard error.
expect_exit_line() {
    local what=$1 expected=$2 errors status=0
    shift 2
    errors=$("$@" 2>&1 >/dev/null) || status=$?
    if [ "$status" -ne 2 ] || [ "$errors" != "$expected" ]; then
        fail "$what: exit status $status and on standard error:
$errors
expected exit status 2 and:
$expected"
    fi
    echo "PASS: $what: exit status 2 and: $errors"
}
