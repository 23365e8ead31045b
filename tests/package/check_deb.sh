#!/usr/bin/env bash
# Checks the Debian package as a distribution and a user would meet it: its
# contents and control fields, its binary's dynamic section, lintian, the
# desktop validators on the installed files, and the unpacked program started
# on a virtual display, showing its window with its icon.
# Usage: check_deb.sh <package.deb> <close-window helper> <screenshot.png>
set -euo pipefail
deb=$1
close_window=$2
screenshot=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../common/lib.sh"

field() { dpkg-deb --field "$deb" "$1"; }
# The package names of a relation field, one a line, versions left out.
names_of() { sed -E 's/ *\([^)]*\)//g; s/, */\n/g' <<<"$1"; }

root=$(mktemp -d)
at_exit rm -rf "$root"
dpkg -x "$deb" "$root"

# The application ID is the home page's domain reversed, and names every
# desktop file.
homepage=$(field Homepage)
domain=$(sed -E 's|^https?://([^/]+).*|\1|' <<<"$homepage")
app_id=$(tr . '\n' <<<"$domain" | tac | paste -sd .)
expected_files=$(sort <<EOF_FILES
./usr/bin/CombiPerm
./usr/share/applications/$app_id.desktop
./usr/share/doc/combiperm/changelog.gz
./usr/share/doc/combiperm/copyright
./usr/share/icons/hicolor/48x48/apps/$app_id.png
./usr/share/icons/hicolor/64x64/apps/$app_id.png
./usr/share/icons/hicolor/128x128/apps/$app_id.png
./usr/share/icons/hicolor/256x256/apps/$app_id.png
./usr/share/icons/hicolor/scalable/apps/$app_id.svg
./usr/share/man/man1/CombiPerm.1.gz
./usr/share/metainfo/$app_id.metainfo.xml
EOF_FILES
)
actual_files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$actual_files" = "$expected_files" ] \
    || fail "contents differ from the expected (< found, > expected):
$(diff <(echo "$actual_files") <(echo "$expected_files") || true)"

[ "$(field Package)" = combiperm ] || fail "package named \"$(field Package)\""
[ "$(field Section)" = math ] || fail "section \"$(field Section)\""
depends=$(field Depends)
echo "Depends: $depends"
depends_names=$(names_of "$depends")
binary=$root/usr/bin/CombiPerm
dynamic=$(readelf --dynamic "$binary")

# owner_of <library path>: the package that holds the file. With merged /usr
# dpkg knows it only under the path its package gave, with or without /usr.
owner_of() {
    local path found
    for path in "$1" "${1#/usr}" "/usr$1"; do
        found=$(dpkg -S "$path" 2>/dev/null) || continue
        found=${found%%: *}
        echo "${found%%:*}"
        return
    done
    fail "no package holds $1"
}
# Loaded at run time, so in no NEEDED entry: the platform plugins and the face
# the form asks for.
for package in qt6-qpa-plugins fonts-liberation; do
    grep -qxF "$package" <<<"$depends_names" || fail "Depends lacks $package: $depends"
done
# Each library the binary names, where the loader finds it on this machine.
needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' <<<"$dynamic")
grep -qF libQt6Core <<<"$needed" || fail "the binary does not name the toolkit's core library: $needed"
loaded=$(ldd "$binary")
while read -r library; do
    path=$(awk -v name="$library" '$1 == name && $2 == "=>" { print $3 }' <<<"$loaded")
    [ -n "$path" ] || fail "the loader does not find $library"
    package=$(owner_of "$path")
    grep -qxF "$package" <<<"$depends_names" || fail "Depends lacks $package, which holds $library: $depends"
    echo "$library: $package"
done <<<"$needed"

# Only recommended: without it a Wayland session shows the window through X.
recommends=$(field Recommends)
echo "Recommends: $recommends"
grep -qxF qt6-wayland <<<"$(names_of "$recommends")" \
    || fail "Recommends lacks qt6-wayland: $recommends"
grep -qxF qt6-wayland <<<"$depends_names" && fail "qt6-wayland is a hard dependency: $depends"

version=$(field Version)
metainfo_version=$(sed -nE 's|.*<release version="([^"]+)".*|\1|p' "$root/usr/share/metainfo/$app_id.metainfo.xml")
man_version=$(zcat "$root/usr/share/man/man1/CombiPerm.1.gz" | sed -nE 's|^\.TH .*"CombiPerm ([^"]+)".*|\1|p')
[ "$metainfo_version" = "$version" ] && [ "$man_version" = "$version" ] \
    || fail "versions differ: package $version, metainfo $metainfo_version, man page $man_version"

grep -Eq '\((RPATH|RUNPATH)\)' <<<"$dynamic" && fail "the binary has a search path: $(grep -E 'RPATH|RUNPATH' <<<"$dynamic")"
readelf --section-headers "$binary" | grep '\.symtab' >/dev/null && fail "the binary is not stripped"

echo "--- lintian"
lintian --fail-on error "$deb"
echo "--- desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
echo "--- appstreamcli validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"

echo "--- the unpacked program on a virtual display"
bash "$here/../app/smoke_xvfb.sh" "$binary" "$close_window" "$screenshot"
echo "PASS: package $(basename "$deb")"
