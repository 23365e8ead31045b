#!/usr/bin/env bash
# The built program as a blind user hears it: Orca on a virtual X display with
# openbox, its speech logged and no audio. A short key plan goes to the
# window; after each key the test waits for the utterance it expects in
# Orca's log, then checks what the step said and did not say. Every step's
# speech is printed, and every failed fact is listed before the test fails.
# Usage: screen_reader.sh <program>
set -euo pipefail
program=$1
. "$(dirname "$0")/../common/lib.sh"

for tool in orca speech-dispatcher /usr/libexec/at-spi-bus-launcher gsettings dbus-run-session unshare script; do
    command -v "$tool" >/dev/null || fail "Orca cannot start: $tool is missing (scripts/setup.sh test installs it)"
done

# A home of our own: Orca's and the speech server's settings, the speech
# server's socket and the settings store, away from the user's and from any
# other run's. Orca starts only where no other Orca of this user runs: a
# process namespace of its own hides any other. A session bus of our own; then
# this script once more inside them.
if [ -z "${SCREEN_READER_INSIDE:-}" ]; then
    base=$(mktemp -d)
    at_exit rm -rf "$base"
    mkdir -p "$base/home" "$base/config" "$base/runtime"
    chmod 700 "$base/runtime"
    namespace=(--pid --fork --mount-proc)
    # A user other than root needs a user namespace to mount its /proc.
    [ "$(id -u)" -eq 0 ] || namespace=(--user --map-current-user "${namespace[@]}")
    # In a chroot whose root is not a mount point, mounting its /proc fails.
    unshare "${namespace[@]}" true || fail "Orca cannot start: no process namespace of its own" \
        "(in a chroot, make its root a mount point first: mount --bind ROOT ROOT)"
    status=0
    unshare "${namespace[@]}" \
        env SCREEN_READER_INSIDE=1 SCREEN_READER_BASE="$base" HOME="$base/home" \
        XDG_CONFIG_HOME="$base/config" XDG_RUNTIME_DIR="$base/runtime" \
        dbus-run-session -- bash "$0" "$@" || status=$?
    exit "$status"
fi
base=$SCREEN_READER_BASE
# The namespace's end ends every process started here, once this script has
# stopped the display: Orca itself sees SIGTERM only when an accessibility
# event wakes it.

# ---- What each Orca says ----

# Where Orca's versions differ, each version's words and log in one table:
# a key, Orca 43's form, then Orca 48's, which Orca 48 and later take. A
# form is printf's, its %s the control's name, then its value.
#   push_button, spin_button: a control as focus comes to it.
#   selection_deleted: BackSpace on selected text. Orca 48's BackSpace speaks
#     what it deleted, selected or not (%s: that text).
#   spoken: how the log ends a text spoken (an extended regular expression
#     after the closing quote); a text that ends otherwise is an echoed key or
#     character. Orca 48 logs both with a voice, a spoken one resolved.
wording_table='
push_button       | %s push button.                 | %s button.
spin_button       | %s %s spin button.              | %s spin button %s.
selection_deleted | Selection deleted.              | %s
spoken            | ( voice=[^ {]+)?(\{.*\}|None) | [ ]\{.*family.*\}
'
# The package's version: running orca to ask would start a process Orca
# then takes for another Orca, and would start the accessibility bus.
orca_version=$(dpkg-query -W -f '${Version}' orca 2>/dev/null | grep -oE '^[0-9]+' || true)
wording_column=2
[ "${orca_version:-0}" -ge 48 ] && wording_column=3
# wording KEY: the form this Orca's column holds for KEY.
wording() {
    awk -F' +[|] +' -v key="$1" -v column="$wording_column" '$1 == key { print $column; found = 1 }
        END { exit !found }' <<<"$wording_table" || fail "no wording for $1"
}
spoken_ends=$(wording spoken)
# says_as KEY ARG...: the text this Orca speaks for KEY with these arguments.
says_as() {
    # shellcheck disable=SC2059 # the form comes from the table
    printf "$(wording "$1")" "${@:2}"
}
# as_pattern TEXT: an extended regular expression matching TEXT itself.
as_pattern() { sed 's/[][\.^$*+?(){}|/]/\\&/g' <<<"$1"; }

start_xvfb 1280x1024
start_wm

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus | grep 'boolean true' >/dev/null
}
eventually 10 "the accessibility bus to start" a11y_bus_up
gsettings set org.gnome.desktop.interface toolkit-accessibility true

# The speech server, with no audio device: a generic module whose command
# appends each text to a file. Without a usable audio output it quits, or
# leaves Orca waiting on its first sentence; no client may start another.
speechd_conf=$XDG_CONFIG_HOME/speech-dispatcher
spoken=$base/spoken
mkdir -p "$speechd_conf/modules"
cat >"$speechd_conf/speechd.conf" <<CONF
DisableAutoSpawn
LogDir "$base"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "to-file" "sd_generic" "to-file.conf"
DefaultModule to-file
CONF
cat >"$speechd_conf/modules/to-file.conf" <<CONF
GenericExecuteSynth "echo \'\$DATA\' >>$spoken"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "default"
CONF
speech-dispatcher --run-single --timeout 0 --config-dir "$speechd_conf" >"$base/speechd.out" 2>&1 &
eventually 10 "the speech server to start" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

# Orca writes its log through a terminal, so that it writes each line as it
# goes.
orca_log=$base/orca.log
script --quiet --flush --return --command "exec orca --debug-file=/dev/tty" "$orca_log" \
    </dev/null >/dev/null 2>&1 &
orca_pid=$!

# ---- Speech ----

# Orca's utterances so far, one a line: "say TEXT", or "echo TEXT" for a key
# or character it echoes. A text of several lines is joined with spaces; the
# blank Orca 43 logs after an echoed key's name is dropped.
utterances() {
    tr -d '\r' <"$orca_log" | awk '
        function flush() { if (text != "") print text; text = "" }
        /^ / && text != "" { sub(/^ +/, ""); text = text " " $0; next }
        { flush() }
        /^[0-9:.]+ - SPEECH OUTPUT: \047/ { sub(/^[0-9:.]+ - SPEECH OUTPUT: \047/, ""); text = $0 }
        END { flush() }' |
        sed -E "s/^(.*)'${spoken_ends}\$/say \1/; t; s/^(.*[^ ]|) *' (\{.*\}|None)\$/echo \1/"
}
spoke_since() { utterances | tail -n +$(($1 + 1)) | sed -n 's/^say //p' | grep -E -- "$2" >/dev/null; }
# heard_since: as spoke_since, an echoed character or key counting too.
heard_since() { utterances | tail -n +$(($1 + 1)) | sed -E 's/^(say|echo) //' | grep -E -- "$2" >/dev/null; }
orca_log_tail() { tr -d '\r' <"$orca_log" | grep -av '^ ' | tail -n3; }

# Started once its first sentence has gone through the speech server;
# otherwise says how far it got.
orca_started() {
    grep -s 'Screen reader on' "$spoken" >/dev/null && return 0
    if ! kill -0 "$orca_pid" 2>/dev/null; then
        echo "Orca ended: $(orca_log_tail)"
    elif spoke_since 0 'Screen reader on'; then
        echo "the speech server did not speak Orca's first sentence: $(tail -n3 "$base/speechd.out")"
    else
        echo "Orca has said nothing: $(orca_log_tail)"
    fi
    return 1
}
eventually 30 "Orca to start" orca_started

# ---- Steps and facts ----

problems=()
step_name=
step_speech=

# step NAME KEYS PATTERN [SECONDS]: presses KEYS (xdotool's names; "" for
# none), then waits for an utterance matching PATTERN (an extended regular
# expression). The step's speech is what Orca said from the keys on.
# heard_step: the same, where an echo may be what matches.
step() {
    step_name=$1
    local keys=$2 pattern=$3 seconds=${4:-10} mark waits_for=${step_waits_for:-spoke_since}
    mark=$(utterances | wc -l)
    if [ -n "$keys" ]; then
        # shellcheck disable=SC2086 # several keys, each a word
        xdotool key --delay 100 $keys
    fi
    if ! (eventually "$seconds" "$pattern" "$waits_for" "$mark" "$pattern") >/dev/null 2>&1; then
        problems+=("$step_name: nothing matching /$pattern/ was said within $seconds s")
    fi
    step_speech=$(utterances | tail -n +$((mark + 1)))
    echo "step \"$step_name\" (${keys:-no key}):"
    sed 's/^/    /' <<<"$step_speech"
}
heard_step() { step_waits_for=heard_since step "$@"; }
said() { sed -n 's/^say //p' <<<"$step_speech"; }

# says PATTERN: an utterance of the step matches PATTERN.
says() { said | grep -E -- "$1" >/dev/null || problems+=("$step_name: nothing matching /$1/ was said"); }
# hears PATTERN: an utterance of the step, spoken or echoed, matches PATTERN.
hears() {
    sed -E 's/^(say|echo) //' <<<"$step_speech" | grep -E -- "$1" >/dev/null \
        || problems+=("$step_name: nothing matching /$1/ was heard")
}
# lacks PATTERN: no utterance of the step matches PATTERN.
lacks() { ! said | grep -E -- "$1" >/dev/null || problems+=("$step_name: /$1/ was said"); }
# says_only TEXT...: the step's utterances, its echoes aside, are exactly these.
says_only() {
    local expected
    expected=$(printf '%s\n' "$@")
    [ "$(said)" = "$expected" ] || problems+=("$step_name: said \"$(said | paste -sd'|')\", not \"$(paste -sd'|' <<<"$expected")\"")
}

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$base/program.out" 2>&1 &
combinations=$(says_as push_button Combinations)
permutations=$(says_as push_button Permutations)
step "window's first focus" "" "$(as_pattern "$combinations")" 30

n_at_6=$(says_as spin_button "N things taken" 6)
step "Shift+Tab into N" shift+Tab 'N things taken'
says_only "$n_at_6"
step "Shift+Tab out of N into R" shift+Tab 'R at a time'
says_only "$(says_as spin_button "R at a time" 3)"
step "Tab out of R into N" Tab 'N things taken'
says_only "$n_at_6"

step "Up in N" Up .
says_only 7
step "BackSpace empties N" BackSpace .
says_only 1
step "Where Am I on the empty N" KP_Enter 'N things taken'
says 'spin button'
says '\<1\>'
lacks '\<0\>'
step "6 typed into N" 6 .
says_only 6

# Caret moves in N are heard as in a text field: the character at the
# caret, "blank" at the end.
step "10 typed over N" "ctrl+a 1 0" '^10$'
heard_step "Home in N" Home '^1$'
heard_step "Right in N" Right '^0$'
step "End in N" End '^blank$'
says_only blank
step "Shift+Left in N" shift+Left '^selected$'
says_only 0 selected
step "6 typed over N" "ctrl+a 6" '^6$'

step "Tab out of N" Tab "$(as_pattern "$combinations")"
says_only "$combinations"
# Each run's summary is spoken with its own figures, the second as the first.
step "Space on Combinations at 6 taken 3" space 'Count: 20\.'
says 'Count: 20\. Time: [0-9]+ ms'
step "Tab to Permutations" Tab "$(as_pattern "$permutations")"
step "Space on Permutations at 6 taken 3" space 'Count: 120\.'
says 'Count: 120\. Time: [0-9]+ ms'
lacks 'Count: 20\.'

step "Tab to the first test button" Tab "$(as_pattern "$(says_as push_button "Permutations (Test Combo Unit)")")"
step "Tab to the second test button" Tab "$(as_pattern "$(says_as push_button "Combinations (Test Combo Unit)")")"
step "Tab to the display group" Tab 'radio button'
step "Tab to the display strings" Tab 'Display strings'
# Back a word from the end of the text, where the toolkit's own text
# interface never returned: the word is heard, and the next key answered.
heard_step "words typed into the display strings" "a space b space c space d space e space f" '^f$'
step "Ctrl+Left at the end of the display strings" ctrl+Left '^f$'
says_only f
heard_step "Home in the display strings" Home '^a$'
step "the display strings emptied" "ctrl+a BackSpace" "^$(as_pattern "$(says_as selection_deleted "a b c d e f")")\$"
step "Tab into Results" Tab '1,2,3'
says 'Results'
step "Where Am I in Results" KP_Enter '1,2,3'
says 'Results'

# Pressed twice, the key reads the whole window by flat review, row by row;
# the first result line shares the top row.
step "flat review of the window" "KP_Add KP_Add" 'combiperm\.example\.org'
says '(^| )6 things taken 3 at a time( |$)'
lacks '\<(Up|Down)\>'
says '1,2,3'
lacks '6,5,4' # the last line, scrolled out

if [ ${#problems[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${problems[@]}" >&2
    exit 1
fi
echo "PASS: each step said what a blind user needs"
