# Reads the program's accessible tree once over AT-SPI, checks that the edits
# are named, that N and R are spin buttons with no arrow buttons in the tree
# and the link is there, that a letter outside the BMP in Display strings
# reads as one character of two offsets, presses the link through its action
# and waits for the browser stub to be given its address, once.
# Usage: atspi_tree.py <program's pid> <file the browser stub writes>
import sys
import time

import pyatspi

pid, opened = int(sys.argv[1]), sys.argv[2]


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def eventually(find, what, seconds=15):
    deadline = time.monotonic() + seconds
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.1)


def program_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid and app.childCount > 0:
            return app[0]
    return None


def walk(node, depth, nodes):
    nodes.append((depth, node))
    for child in node:
        if child is not None:
            walk(child, depth + 1, nodes)
    return nodes


window = eventually(program_window, "the program's window never reached the accessibility bus")
nodes = walk(window, 0, [])
for depth, node in nodes:
    print(f"{'  ' * depth}{node.getRoleName()} \"{node.name}\"")

named = {(node.getRole(), node.name): node for _, node in nodes}
for role, kind, name in [(pyatspi.ROLE_SPIN_BUTTON, "spin button", "N things taken"),
                         (pyatspi.ROLE_SPIN_BUTTON, "spin button", "R at a time"),
                         (pyatspi.ROLE_TEXT, "text", "Display strings"),
                         (pyatspi.ROLE_TEXT, "text", "Results")]:
    if (role, name) not in named:
        fail(f"no {kind} named \"{name}\"")
n = named[(pyatspi.ROLE_SPIN_BUTTON, "N things taken")].queryValue().currentValue
if n != 6:
    fail(f"N's value reads {n}, expected 6")
# The arrow buttons are the mouse's; a spin button's one child is its edit,
# an unnamed part.
steppers = [f"{node.getRoleName()} \"{node.name}\"" for _, node in nodes if node.name in ("Up", "Down")]
if steppers:
    fail(f"arrow buttons in the tree: {steppers}")
for name in ["N things taken", "R at a time"]:
    parts = [f"{child.getRoleName()} \"{child.name}\"" for child in named[(pyatspi.ROLE_SPIN_BUTTON, name)]]
    if parts != ['filler ""']:
        fail(f"the spin button \"{name}\" holds {parts}, expected its unnamed edit alone")

# Offsets count UTF-16 units in the program and in the toolkit's bridge, so a
# letter outside the BMP takes two, and is one character, inside one word.
letter = "\U0001D5A0"
display = named[(pyatspi.ROLE_TEXT, "Display strings")]
display.queryEditableText().setTextContents("a" + letter + "b c")
text = display.queryText()
eventually(lambda: text.getText(0, -1) == "a" + letter + "b c", "Display strings never took the text written")
if text.characterCount != 6:
    fail(f"Display strings counts {text.characterCount} offsets in \"a{letter}b c\", expected 6")
for call, offset, boundary, expected in [
        (text.getTextAtOffset, 1, pyatspi.TEXT_BOUNDARY_CHAR, [letter, 1, 3]),
        (text.getTextAtOffset, 2, pyatspi.TEXT_BOUNDARY_CHAR, [letter, 1, 3]),
        (text.getTextBeforeOffset, 3, pyatspi.TEXT_BOUNDARY_CHAR, [letter, 1, 3]),
        (text.getTextAfterOffset, 0, pyatspi.TEXT_BOUNDARY_CHAR, [letter, 1, 3]),
        (text.getTextAfterOffset, 1, pyatspi.TEXT_BOUNDARY_CHAR, ["b", 3, 4]),
        (text.getTextAtOffset, 2, pyatspi.TEXT_BOUNDARY_WORD_START, ["a" + letter + "b", 0, 4])]:
    answer = list(call(offset, boundary))
    if answer != expected:
        fail(f"{call.__name__}({offset}, {boundary}) in Display strings gave {answer}, expected {expected}")

links = [node for _, node in nodes if node.getRole() == pyatspi.ROLE_LINK]
if len(links) != 1:
    fail(f"{len(links)} links found, expected 1")
link = links[0]
address = link.description
if not address.startswith("https://"):
    fail(f"the link's description \"{address}\" is no web address")
if link.getState().contains(pyatspi.STATE_FOCUSABLE):
    fail("the link takes the focus")

action = link.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
if "Press" not in names:
    fail(f"the link's actions are {names}, no Press")
action.doAction(names.index("Press"))


def opened_lines():
    try:
        with open(opened) as stub:
            return stub.read().splitlines()
    except FileNotFoundError:
        return []


eventually(opened_lines, "the press opened no address", 5)
time.sleep(0.5)  # a second opening would come as quickly
if opened_lines() != [address]:
    fail(f"the browser was given {opened_lines()}, expected [{address}] once")
print(f"PASS: the link \"{link.name}\" pressed over AT-SPI opened {address} once")
