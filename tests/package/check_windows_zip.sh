#!/usr/bin/env bash
# Checks the Windows zip: one folder named for the version, holding exactly
# the program, the libraries and plugins it loads, the stand-in face, the
# licences and a README, nothing of the Linux install; every binary in it
# stripped; the licences in full, with no reference to a Debian path, and a
# build note that names each source by Debian package and version and tells
# how to run the program with another Qt.
# Usage: check_windows_zip.sh <CombiPerm-<version>-win64.zip>
set -euo pipefail
zip=$1
. "$(dirname "$0")/../common/lib.sh"

folder=$(basename "$zip" .zip)
[[ $folder =~ ^CombiPerm-[0-9.]+-win64$ ]] || fail "$zip is not named CombiPerm-<version>-win64.zip"
expected="CombiPerm.exe
LICENSES/BUILT.txt
LICENSES/CombiPerm.txt
LICENSES/GCC-exception-3.1.txt
LICENSES/GPL-3.0.txt
LICENSES/LGPL-3.0.txt
LICENSES/fonts-liberation2-copyright.txt
LICENSES/mingw-w64-copyright.txt
LICENSES/mingw-w64-gcc-runtime-copyright.txt
LICENSES/qt6-base-copyright.txt
Qt6Core.dll
Qt6Gui.dll
Qt6Widgets.dll
README.txt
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

licences=$unpacked/$folder/LICENSES
debian_paths=$(grep -rnoE '/usr/share/[^ ]*' "$licences" "$unpacked/$folder/README.txt" || true)
[ -z "$debian_paths" ] || fail "paths that only Debian has: ${debian_paths//$unpacked\//}"
# The texts the notices lean on, each in full: its title and last lines.
while IFS='|' read -r file first last; do
    text=$(tr -d '\r' <"$licences/$file")
    if ! grep -F "$first" <<<"$text" >/dev/null || ! grep -F "$last" <<<"$text" >/dev/null; then
        fail "LICENSES/$file is not the whole text from \"$first\" to \"$last\""
    fi
done <<'TEXTS'
GPL-3.0.txt|GNU GENERAL PUBLIC LICENSE|<https://www.gnu.org/licenses/why-not-lgpl.html>.
LGPL-3.0.txt|GNU LESSER GENERAL PUBLIC LICENSE|apply, that proxy's public statement of acceptance of any version is
GCC-exception-3.1.txt|GCC RUNTIME LIBRARY EXCEPTION|requirements of the license of GCC.
mingw-w64-copyright.txt|Files: mingw-w64-libraries/winpthreads/*|License: expat
fonts-liberation2-copyright.txt|SIL OPEN FONT LICENSE Version 1.1|DEALINGS IN THE FONT SOFTWARE.
TEXTS

built=$(tr -d '\r' <"$licences/BUILT.txt")
for source in qt6-base gcc-mingw-w64 mingw-w64 fonts-liberation2; do
    grep -E "^  $source [0-9][^ ]* \(" <<<"$built" >/dev/null || fail "LICENSES/BUILT.txt names no version of the Debian source $source"
done
for step in 'scripts/windows.sh' '-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake' \
    'Replace Qt6Core.dll, Qt6Gui.dll and Qt6Widgets.dll'; do
    grep -F -- "$step" <<<"$built" >/dev/null || fail "LICENSES/BUILT.txt does not tell how to relink: no \"$step\""
done
echo "PASS: $zip holds the program's folder, stripped, its licences whole, and nothing else"
