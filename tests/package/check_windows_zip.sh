#!/usr/bin/env bash
# Checks the Windows zip: one folder named for the version, holding exactly
# the program, the libraries and plugins it loads (the style's named as its
# Qt names it), the stand-in face (Liberation Sans 2, as a package of this
# machine ships it, under that package's licence), the licences and a
# README, nothing of the Linux install; every binary in it
# stripped; the licences in full, with no reference to a Debian path, and a
# build note that names each source by Debian package and version and tells
# how to run the program with another Qt.
# Usage: check_windows_zip.sh <CombiPerm-<version>-win64.zip>
set -euo pipefail
zip=$1
. "$(dirname "$0")/../common/lib.sh"

folder=$(basename "$zip" .zip)
[[ $folder =~ ^CombiPerm-[0-9.]+-win64$ ]] || fail "$zip is not named CombiPerm-<version>-win64.zip"
unpacked=$(mktemp -d)
at_exit rm -rf "$unpacked"
unzip -q "$zip" -d "$unpacked"
licences=$unpacked/$folder/LICENSES
built=$(tr -d '\r' <"$licences/BUILT.txt") || fail "the zip holds no LICENSES/BUILT.txt"

# The native style's plugin is named for the Qt the build note names: Qt 6.7
# renamed qwindowsvistastyle to qmodernwindowsstyle.
qt_version=$(sed -n 's/^  qt6-base \([0-9][0-9.]*\)[+~-].*/\1/p' <<<"$built")
[ -n "$qt_version" ] || fail "LICENSES/BUILT.txt names no version of the Debian source qt6-base"
if dpkg --compare-versions "$qt_version" lt 6.7; then
    style=qwindowsvistastyle.dll
else
    style=qmodernwindowsstyle.dll
fi
# The stand-in face is Liberation Sans 2, a file of this machine's, and its
# licence is that of the package that ships it.
face=$unpacked/$folder/fonts/LiberationSans-Regular.ttf
[ -f "$face" ] || fail "the zip holds no fonts/LiberationSans-Regular.ttf"
font_version=$(fc-query -f '%{fontversion}' "$face")
[ "$font_version" -ge $((2 << 16)) ] || fail "the zip's Liberation Sans is not version 2 (fontversion $font_version)"
font_package=
for installed in /usr/share/fonts/truetype/*/LiberationSans-Regular.ttf; do
    if cmp -s "$installed" "$face"; then
        font_package=$(dpkg-query -S "$installed" | cut -d: -f1)
    fi
done
[ -n "$font_package" ] || fail "the zip's Liberation Sans is none of this machine's"
font_source=$(dpkg-query -W -f='${source:Package}' "$font_package")

expected="CombiPerm.exe
LICENSES/BUILT.txt
LICENSES/CombiPerm.txt
LICENSES/GCC-exception-3.1.txt
LICENSES/GPL-3.0.txt
LICENSES/LGPL-3.0.txt
LICENSES/$font_package-copyright.txt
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
styles/$style"
listed=$(zipinfo -1 "$zip" | grep -v '/$' | LC_ALL=C sort)
outside=$(grep -v "^$folder/" <<<"$listed" || true)
[ -z "$outside" ] || fail "outside the folder $folder: $outside"
files=$(sed "s|^$folder/||" <<<"$listed")
expected=$(LC_ALL=C sort <<<"$expected")
[ "$files" = "$expected" ] || fail "the zip's files differ from the expected set (< zip, > expected):
$(diff <(echo "$files") <(echo "$expected") || true)"

for binary in $(grep -E '\.(exe|dll)$' <<<"$files"); do
    flags=$(x86_64-w64-mingw32-objdump -f "$unpacked/$folder/$binary" | sed -n '/^architecture/{n;p}')
    ! grep -E 'HAS_SYMS|HAS_DEBUG' <<<"$flags" >/dev/null || fail "$binary is not stripped: $flags"
done

debian_paths=$(grep -rnoE '/usr/share/[^ ]*' "$licences" "$unpacked/$folder/README.txt" || true)
[ -z "$debian_paths" ] || fail "paths that only Debian has: ${debian_paths//$unpacked\//}"
# The texts the notices lean on, each in full: its title and last lines.
while IFS='|' read -r file first last; do
    text=$(tr -d '\r' <"$licences/$file")
    if ! grep -F "$first" <<<"$text" >/dev/null || ! grep -F "$last" <<<"$text" >/dev/null; then
        fail "LICENSES/$file is not the whole text from \"$first\" to \"$last\""
    fi
done <<TEXTS
GPL-3.0.txt|GNU GENERAL PUBLIC LICENSE|<https://www.gnu.org/licenses/why-not-lgpl.html>.
LGPL-3.0.txt|GNU LESSER GENERAL PUBLIC LICENSE|apply, that proxy's public statement of acceptance of any version is
GCC-exception-3.1.txt|GCC RUNTIME LIBRARY EXCEPTION|requirements of the license of GCC.
mingw-w64-copyright.txt|Files: mingw-w64-libraries/winpthreads/*|License: expat
$font_package-copyright.txt|SIL OPEN FONT LICENSE Version 1.1|DEALINGS IN THE FONT SOFTWARE.
TEXTS

for source in qt6-base gcc-mingw-w64 mingw-w64 "$font_source"; do
    grep -E "^  $source [0-9][^ ]* \(" <<<"$built" >/dev/null || fail "LICENSES/BUILT.txt names no version of the Debian source $source"
done
for step in 'scripts/windows.sh' '-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake' \
    'Replace Qt6Core.dll, Qt6Gui.dll and Qt6Widgets.dll'; do
    grep -F -- "$step" <<<"$built" >/dev/null || fail "LICENSES/BUILT.txt does not tell how to relink: no \"$step\""
done
echo "PASS: $zip holds the program's folder, stripped, its licences whole, and nothing else"
