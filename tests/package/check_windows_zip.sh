#!/usr/bin/env bash
# Checks the Windows zip: one folder named for the version, holding exactly
# the program, the libraries and plugins it loads, the stand-in face and the
# licences, nothing of the Linux install; every binary in it stripped.
# Usage: check_windows_zip.sh <CombiPerm-<version>-win64.zip>
set -euo pipefail
zip=$1
. "$(dirname "$0")/../app/lib.sh"

folder=$(basename "$zip" .zip)
[[ $folder =~ ^CombiPerm-[0-9.]+-win64$ ]] || fail "$zip is not named CombiPerm-<version>-win64.zip"
expected="CombiPerm.exe
LICENSES/BUILT.txt
LICENSES/CombiPerm.txt
LICENSES/Qt-LGPL-3.0-only.txt
LICENSES/fonts-liberation-copyright.txt
LICENSES/mingw-w64-gcc-runtime-copyright.txt
LICENSES/mingw-w64-winpthreads-copyright.txt
LICENSES/qt6-base-copyright.txt
Qt6Core.dll
Qt6Gui.dll
Qt6Widgets.dll
fonts/LiberationSans-Bold.ttf
fonts/LiberationSans-Regular.ttf
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
platforms/qwindows.dll
styles/qwindowsvistastyle.dll"
listed=$(zipinfo -1 "$zip" | grep -v '/$' | LC_ALL=C sort)
outside=$(grep -v "^$folder/" <<<"$listed" || true)
[ -z "$outside" ] || fail "outside the folder $folder: $outside"
files=$(sed "s|^$folder/||" <<<"$listed")
[ "$files" = "$expected" ] || fail "the zip's files differ from the expected set (< zip, > expected):
$(diff <(echo "$files") <(echo "$expected") || true)"

unpacked=$(mktemp -d)
at_exit rm -rf "$unpacked"
unzip -q "$zip" -d "$unpacked"
for binary in $(grep -E '\.(exe|dll)$' <<<"$files"); do
    flags=$(x86_64-w64-mingw32-objdump -f "$unpacked/$folder/$binary" | sed -n '/^architecture/{n;p}')
    ! grep -E 'HAS_SYMS|HAS_DEBUG' <<<"$flags" >/dev/null || fail "$binary is not stripped: $flags"
done
built=$unpacked/$folder/LICENSES/BUILT.txt
grep -E 'Debian source package qt6-base [^ ]+ \(qt6-base_[^ ]+\.dsc\)' "$built" >/dev/null ||
    fail "LICENSES/BUILT.txt names no Debian source of Qt"
grep -F 'scripts/windows.sh' "$built" >/dev/null || fail "LICENSES/BUILT.txt names no recipe"
echo "PASS: $zip holds the program's folder, stripped, and nothing else"
