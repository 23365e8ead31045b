#!/usr/bin/env bash
# Checks which face the tests get, on a small tree of tests (faces/):
#   named     a test named as drawing nothing gets no face, the others of a
#             folder that defers set_default_face get DejaVu Sans;
#   variants  each variant of add_face_variants keeps every property of its
#             test but the face;
#   forgets   configuring fails on a folder that forgets its default face,
#             naming its test.
# Usage: faces.sh <TestFaces.cmake>
set -euo pipefail
here=$(dirname "$0")
. "$here/../common/lib.sh"
test_faces=$(realpath "$1")

work=$(mktemp -d)
at_exit rm -rf "$work"
cmake -S "$here/faces" -B "$work/build" -DTEST_FACES="$test_faces" >"$work/log" 2>&1 ||
    fail "the tree does not configure: $(cat "$work/log")"
(cd "$work/build" && ctest --show-only=json-v1) >"$work/tests.json"

python3 - "$work/tests.json" <<'PYTHON' || exit 1
import json, re, sys

tests = {t["name"]: {p["name"]: p["value"] for p in t.get("properties", [])}
         for t in json.load(open(sys.argv[1]))["tests"]}

def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)

def face(properties):
    faces = [re.sub(r".*/(\w+)\.conf$", r"\1", e) for e in properties.get("ENVIRONMENT_MODIFICATION", [])
             if e.startswith("FONTCONFIG_FILE=")]
    return ",".join(faces) or "none"

expected = {"parses": "none", "plain": "dejavu", "varied": "dejavu",
            "varied.nimbus": "nimbus", "varied.liberation": "liberation"}
got = {name: face(properties) for name, properties in tests.items()}
if got != expected:
    fail(f"named: the faces are {got}, not {expected}")
if "fonts" in tests["parses"].get("FIXTURES_REQUIRED", []):
    fail("named: a test that draws nothing waits for the fonts")
print("PASS: named: no face for the test that draws nothing, DejaVu Sans for the others")

def without_face(properties):
    kept = dict(properties)
    kept.pop("COMBIPERM_FACE", None)  # ctest of CMake 3.31 shows it, 3.25's does not
    kept["ENVIRONMENT_MODIFICATION"] = [e for e in kept.get("ENVIRONMENT_MODIFICATION", [])
                                        if not e.startswith("FONTCONFIG_FILE=")]
    return kept

varied = without_face(tests["varied"])
for name in ("WORKING_DIRECTORY", "PROCESSORS", "RUN_SERIAL", "DEPENDS", "COST", "WILL_FAIL",
             "LABELS", "RESOURCE_LOCK", "REQUIRED_FILES", "ENVIRONMENT", "FIXTURES_REQUIRED"):
    if name not in varied:
        fail(f"variants: ctest does not show the test's {name}, so its copy cannot be checked")
for variant in ("varied.nimbus", "varied.liberation"):
    copy = without_face(tests[variant])
    differences = sorted(name for name in set(varied) | set(copy) if varied.get(name) != copy.get(name))
    if differences:
        fail(f"variants: {variant} differs from its test in " +
             "; ".join(f"{n}: {copy.get(n)!r}, not {varied.get(n)!r}" for n in differences))
print("PASS: variants: every property of the test, but the face")
PYTHON

status=0
cmake -S "$here/faces" -B "$work/forgets" -DTEST_FACES="$test_faces" -DFORGET=ON >"$work/log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "forgets: the tree configures with a test that has no face"
grep -q 'unfaced' "$work/log" || fail "forgets: configuring failed without naming the test: $(cat "$work/log")"
echo "PASS: forgets: configuring fails, naming the test: $(grep -m1 'unfaced' "$work/log" | sed 's/^ *//')"
