#!/usr/bin/env bash
# Checks the Windows program file: 64-bit, a GUI program (no console window),
# carrying its icon at each size and a version resource that names the
# product, its version and the copyright holder.
# Usage: check_windows_exe.sh <CombiPerm.exe> <version> <copyright holder>
set -euo pipefail
exe=$1 version=$2 holder=$3
. "$(dirname "$0")/../app/lib.sh"

headers=$(x86_64-w64-mingw32-objdump -p "$exe") || fail "$exe is no Windows program"
grep -E 'file format pei-x86-64' <<<"$headers" >/dev/null || fail "not 64-bit: $(grep 'file format' <<<"$headers")"
grep -E '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' <<<"$headers" >/dev/null ||
    fail "not a GUI program: $(grep '^Subsystem' <<<"$headers")"

# The resource types at the top of the resource directory: 3 icon images,
# 0xe the icon group, 0x10 the version. The icon images are one per size.
types=$(sed -n '/Resource Directory section/,/^$/s/^0[0-9a-f]*   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p' <<<"$headers" | tr '\n' ' ')
[ "$types" = "3 e 10 " ] || fail "resource types: '$types', not icons, an icon group and a version"
icons=$(sed -n '/Resource Directory section/,/Entry: ID: 0x00000e/p' <<<"$headers" | grep -c '^0[0-9a-f]*     Entry:' || true)
[ "$icons" -eq 4 ] || fail "$icons icon images, not one for each of 48, 64, 128 and 256 pixels"

resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc) || fail "windres cannot read the resources"
for value in "ProductName\", \"CombiPerm" "ProductVersion\", \"$version" "FileVersion\", \"$version" \
    "LegalCopyright\", \"Copyright \\(c\\) [0-9, -]* $holder" "CompanyName\", \"$holder"; do
    grep -E "VALUE \"$value\"" <<<"$resources" >/dev/null || fail "no version value $value\"; the resource: $(grep VALUE <<<"$resources")"
done
echo "PASS: $exe is a 64-bit GUI program with its icon and version $version"
