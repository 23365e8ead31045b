#!/usr/bin/env bash
# Makes the Windows installer of a program folder with makensis: the
# folder's files, listed once for the installer to write and once for the
# uninstaller to remove, exactly those, deepest folders last, and their size.
# A warning of makensis fails it.
# Usage: make_installer.sh <WindowsInstaller.nsi> <folder> <setup.exe> [makensis option...]
# (for example -DVERSION=0.9 for another version than the build's).
set -euo pipefail
nsi=$(realpath "$1")
folder=$(realpath "$2")
out=$(realpath -m "$3")
shift 3

lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT
cd "$folder"
# Each file as "folder<TAB>name", "." for the top, grouped by folder.
find . -type f -printf '%h\t%f\n' | sed 's|^\./||' | LC_ALL=C sort >"$lists/files"
[ -s "$lists/files" ] || { echo "make_installer.sh: $folder holds no files" >&2; exit 1; }
if grep -v -E '^[A-Za-z0-9._+/-]+	[A-Za-z0-9._+-]+$' "$lists/files" >&2; then
  echo "make_installer.sh: the names above need quoting in an installer script" >&2
  exit 1
fi

# windows <folder>: the folder below the installation, as the script names it.
windows() {
  if [ "$1" = . ]; then
    echo "\$INSTDIR"
  else
    echo "\$INSTDIR\\${1//\//\\}"
  fi
}
previous=
while IFS=$'\t' read -r dir name; do
  if [ "$dir" != "$previous" ]; then
    echo "SetOutPath \"$(windows "$dir")\""
    previous=$dir
  fi
  echo "File \"$folder/$dir/$name\""
done <"$lists/files" | sed 's|/\./|/|' >"$lists/install.nsh"
{
  while IFS=$'\t' read -r dir name; do
    echo "Delete \"$(windows "$dir")\\$name\""
  done <"$lists/files"
  # Every folder on the way up too, which may hold only folders; in reverse
  # order, a folder comes before the one that holds it.
  cut -f1 "$lists/files" | while read -r dir; do
    while [ "$dir" != . ]; do
      echo "$dir"
      dir=$(dirname "$dir")
    done
  done | LC_ALL=C sort -ru | while read -r dir; do
    echo "RMDir \"$(windows "$dir")\""
  done
} >"$lists/uninstall.nsh"
bytes=$(find . -type f -printf '%s\n' | awk '{ s += $1 } END { printf "%d", s }')

makensis -V2 -WX -DLISTS="$lists" -DOUTFILE="$out" -DPAYLOAD_BYTES="$bytes" "$@" "$nsi"
