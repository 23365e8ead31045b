#!/usr/bin/env bash
# Checks the Windows program file: 64-bit, a GUI program (no console window),
# carrying its icon at each size Windows shows, its application manifest
# (Windows 10 and 11, the common controls 6, no elevation, the DPI awareness
# left to the toolkit) and a version resource that names the program (as
# Task Manager and the taskbar show it), its file, version and copyright
# holder.
# Usage: check_windows_exe.sh <CombiPerm.exe> <version> <copyright holder>
set -euo pipefail
exe=$1 version=$2 holder=$3
here=$(dirname "$0")
. "$here/../common/lib.sh"

headers=$(x86_64-w64-mingw32-objdump -p "$exe") || fail "$exe is no Windows program"
grep -E 'file format pei-x86-64' <<<"$headers" >/dev/null || fail "not 64-bit: $(grep 'file format' <<<"$headers")"
grep -E '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' <<<"$headers" >/dev/null ||
    fail "not a GUI program: $(grep '^Subsystem' <<<"$headers")"

# The resource types at the top of the resource directory: 3 icon images,
# 0xe the icon group, 0x10 the version, 0x18 the manifest.
types=$(sed -n '/Resource Directory section/,/^$/s/^0[0-9a-f]*   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p' <<<"$headers" | tr '\n' ' ')
[ "$types" = "3 e 10 18 " ] || fail "resource types: '$types', not icons, an icon group, a version and a manifest"

compiled=$(mktemp)
at_exit rm -f "$compiled"
x86_64-w64-mingw32-windres -i "$exe" -O res -o "$compiled" || fail "windres cannot read the resources"
sizes=$(python3 "$here/windows_resources.py" "$compiled" icons | tr '\n' ' ') || fail "the icon: $sizes"
[ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "icon entries of $sizes pixels, not 16 24 32 48 64 128 256"

declared=$(python3 "$here/windows_resources.py" "$compiled" manifest) || fail "the manifest: $declared"
expected="supportedOS {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}
dependency Microsoft.Windows.Common-Controls 6.0.0.0
executionLevel asInvoker"
[ "$declared" = "$expected" ] || fail "the manifest declares (< program, > expected):
$(diff <(echo "$declared") <(echo "$expected") || true)"

resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc) || fail "windres cannot read the resources"
for value in "ProductName\", \"CombiPerm" "FileDescription\", \"CombiPerm" "OriginalFilename\", \"CombiPerm\\.exe" \
    "ProductVersion\", \"$version" "FileVersion\", \"$version" \
    "LegalCopyright\", \"Copyright \\(c\\) [0-9, -]* $holder" "CompanyName\", \"$holder"; do
    grep -E "VALUE \"$value\"" <<<"$resources" >/dev/null || fail "no version value $value\"; the resource: $(grep VALUE <<<"$resources")"
done
echo "PASS: $exe is a 64-bit GUI program with its icon at ${sizes% } pixels, its manifest and version $version"
