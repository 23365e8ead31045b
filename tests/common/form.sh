# shellcheck shell=bash
# The program's form as the shell tests measure it: where a widget of the
# stored form lies, and how near a rectangle read from the screen must come
# to it. Sourced after lib.sh, whose fail it uses.

# near <ratio> <actual> <expected>: each of left top width height within the
# rounding the scale allows: exact at a ratio of 1, else 1 device pixel off.
near() {
    local tolerance=0 i difference actual expected
    [ "$1" = 1 ] || tolerance=1
    read -r -a actual <<<"$2"
    read -r -a expected <<<"$3"
    for i in 0 1 2 3; do
        difference=$((actual[i] - expected[i]))
        [ "${difference#-}" -le "$tolerance" ] || return 1
    done
}

# form_rect <widget>: left top width height of a widget of the program's
# form, in logical pixels from the top left of the window's client, as
# window/Form1.ui stores them; the form's own for Form1.
form_ui=$(dirname "${BASH_SOURCE[0]}")/../../window/Form1.ui
form_rect() {
    python3 - "$form_ui" "$1" <<'PY' || fail "no widget \"$1\" in $form_ui"
import sys
import xml.etree.ElementTree as ElementTree

form, name = sys.argv[1:]


def rect(widget):
    stored = widget.find("property[@name='geometry']/rect")
    if stored is None:  # placed by a layout: the form's scroll box, at its parent's top left
        return [0, 0, 0, 0]
    return [int(stored.find(field).text) for field in ("x", "y", "width", "height")]


def children(element):
    for child in element:
        if child.tag == "widget":
            yield child
        elif child.tag in ("layout", "item"):
            yield from children(child)


def find(widget, left, top):
    for child in children(widget):
        x, y, width, height = rect(child)
        if child.get("name") == name:
            return [left + x, top + y, width, height]
        found = find(child, left + x, top + y)
        if found:
            return found
    return None


root = ElementTree.parse(form).getroot().find("widget")
found = [0, 0] + rect(root)[2:] if root.get("name") == name else find(root, 0, 0)
if not found:
    sys.exit(1)
print(*found)
PY
}
