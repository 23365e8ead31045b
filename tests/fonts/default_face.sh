#!/usr/bin/env bash
# Each face is the default whatever the language: the toolkit's default font,
# a family the fonts do not hold, and fontconfig's own choice of sans-serif
# (as the window manager's title asks) resolve to the face under fontconfig's
# language unset, Arabic and Japanese. DejaVu Sans covers Arabic, and Nimbus
# Sans and Liberation Sans do not, so a family bound more weakly than the
# language loses to DejaVu Sans there; no face covers Japanese. Set through
# FC_LANG, not LANG: a minimal system lacks those locales.
# Usage: default_face.sh <default_face program> <fonts folder>
set -euo pipefail
. "$(dirname "$0")/../common/lib.sh"
program=$1 fonts=$2

unset FC_LANG
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
at_exit rm -rf "$XDG_RUNTIME_DIR"
failed=0
while read -r face family; do
    for lang in '' ar ja; do
        settings=(FONTCONFIG_FILE="$fonts/$face.conf")
        [ -z "$lang" ] || settings+=(FC_LANG="$lang")
        # The toolkit adds the foundry where two of them make a family.
        drawn=$(env "${settings[@]}" "$program" | sed 's/ \[[^]]*\]$//' | paste -sd ,)
        chosen=$(env "${settings[@]}" fc-match -f '%{family[0]}' sans-serif)
        got="$drawn,$chosen" expected="$family,$family,$family"
        if [ "$got" = "$expected" ]; then
            echo "PASS: $face, language ${lang:-unset}: $family"
        else
            echo "FAIL: $face, language ${lang:-unset}: the default font, an unknown family and sans-serif are $got, not all $family" >&2
            failed=1
        fi
    done
done <<'FACES'
dejavu DejaVu Sans
nimbus Nimbus Sans
liberation Liberation Sans
FACES
exit "$failed"
