#!/usr/bin/env bash
# Installs the program with its installer under wine, as a Windows user
# would, in a fresh wine prefix on a virtual X display under openbox, and
# checks in named steps, one after another (each wine start costs seconds):
#   installer  it is 64-bit (a 32-bit one cannot start where Windows or wine
#              is 64-bit only) and asks for no elevation; made of versions of
#              one to four parts, its version resource holds four numbers,
#              and of five parts, or with a warning, it is not made;
#   install    under /S it installs silently, with exit code 0;
#   files      the folder holds the zip's files as they are, but its README,
#              and the uninstaller; the Start menu shortcut leads to the
#              program, in its folder; the uninstall key holds what the list
#              of apps shows and runs;
#   read-only  a read-only program file is named as such, not as running:
#              under /S exit code 2, run by hand a box that says so;
#   shortcut   the program started from the shortcut shows its window and
#              lists 120 lines for "Permutations" at 6 taken 3;
#   refusal    while it runs, the installer and the uninstaller under /S end
#              with exit code 2, and the installer run by hand shows a box
#              that says it runs, whose Cancel ends it with 2; every file
#              stays;
#   uninstall  run in place, the uninstaller removes what was installed, the
#              shortcut and the key, exit code 0, and leaves a file of the
#              user's in the folder;
#   upgrade    over a small earlier version built here with one file more,
#              in a folder that holds only a folder, the installer leaves
#              only its own files and one entry;
#   removal    the key's QuietUninstallString, as Windows runs it, leaves
#              nothing of the program;
#   path       typed as /D=, a folder whose names hold spaces and letters
#              outside ASCII, which already holds a file of the user's: the
#              program installed there, the key's size its files' alone,
#              started from its shortcut, and removed, the user's file kept.
# An uninstaller copies itself to %TEMP% and returns at once: run with
# _?=<its folder>, it runs in place, is waited for and returns its own exit
# code, but cannot remove itself.
# Usage: wine_installer.sh <setup.exe> <zip> <WindowsInstaller.nsi> <make_installer.sh>
#            <ShortcutTarget.exe> <BoxText.exe> <version> <publisher> <home page>
set -euo pipefail
here=$(dirname "$0")
. "$here/../common/lib.sh"
. "$here/../common/form.sh"
. "$here/lib.sh"
setup=$1 zip=$2 nsi=$3 make_installer=$4 shortcut_target=$5 box_text=$6 version=$7 publisher=$8 homepage=$9

title='Combinations and Permutations'
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\CombiPerm'
refused=2
for file in "$setup" "$zip"; do
    [ -f "$file" ] || fail "no $file: make it with scripts/windows.sh"
done

work=$(mktemp -d)
at_exit rm -rf "$work"
unzip -q "$zip" -d "$work/zip"
unpacked=$(echo "$work"/zip/CombiPerm-*-win64)

format=$(x86_64-w64-mingw32-objdump -f "$setup" | sed -n 's/.*file format //p')
[ "$format" = pei-x86-64 ] || fail "installer: $format, not 64-bit"
x86_64-w64-mingw32-windres -i "$setup" -O res -o "$work/setup.res" || fail "installer: windres cannot read its resources"
level=$(python3 "$here/../package/windows_resources.py" "$work/setup.res" manifest | sed -n 's/^executionLevel //p')
[ "$level" = asInvoker ] || fail "installer: its manifest asks for '$level', not to run as the user who starts it"
mkdir "$work/tiny"
echo 'A file to install.' >"$work/tiny/file.txt"
# make_tiny <makensis option...>: an installer of one file, or the reason it is not made.
make_tiny() {
    rm -f "$work/tiny-setup.exe"
    "$make_installer" "$nsi" "$work/tiny" "$work/tiny-setup.exe" "$@" >"$work/make.log" 2>&1
}
while read -r given padded; do
    make_tiny -DVERSION="$given" || fail "installer: version $given: $(tail -3 "$work/make.log")"
    x86_64-w64-mingw32-windres -i "$work/tiny-setup.exe" -O res -o "$work/tiny.res"
    numbers=$(python3 "$here/../package/windows_resources.py" "$work/tiny.res" version | sed -n 's/^product //p')
    [ "$numbers" = "$padded" ] || fail "installer: version $given is $numbers in the version resource, not $padded"
done <<'VERSIONS'
1 1.0.0.0
1.0 1.0.0.0
0.9.1 0.9.1.0
1.2.3.4 1.2.3.4
VERSIONS
! make_tiny -DVERSION=1.2.3.4.5 || fail "installer: made with the version 1.2.3.4.5, of five parts"
! make_tiny '-X!warning "a warning"' || fail "installer: made in spite of a warning of makensis"
echo "PASS: installer: 64-bit, run as the user who starts it; versions 1, 1.0, 0.9.1 and 1.2.3.4 as four numbers," \
    "none made of five parts or with a warning"

start_xvfb 1280x1024
start_wm
log=$work/wine.log
fresh_prefix "$work/prefix" "$log"

# in_wine <command...>: its standard output, with wine's services kept off
# this script's pipes and Windows' line ends dropped; its exit code.
in_wine() {
    local status=0
    wine "$@" </dev/null >"$work/out" 2>>"$log" || status=$?
    tr -d '\r' <"$work/out"
    return "$status"
}
# host <Windows path>: where the prefix keeps it.
host() { winepath -u "$1" 2>>"$log"; }

local_appdata=$(in_wine cmd /c 'echo %LOCALAPPDATA%')
appdata=$(in_wine cmd /c 'echo %APPDATA%')
folder="$local_appdata\\Programs\\CombiPerm"
shortcut="$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\CombiPerm.lnk"
installed=$(host "$folder")
shortcut_file=$(host "$shortcut")
echo "PASS: a fresh wine prefix, winemenubuilder off; the program's folder will be $folder"

# key_values: the uninstall key's values, one "name type value" a line, by
# name; reg writes in the console's code page, 437 where the locale is C.
key_values() {
    in_wine reg query "$key" | iconv -f CP437 -t UTF-8 | awk -F'    ' 'NF == 4 { print $2, $3, $4 }' | LC_ALL=C sort
}
# entries: how many programs of that name the list of apps holds.
entries() {
    in_wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
        grep -cE '^    DisplayName    REG_SZ    CombiPerm$' || true
}
# holds_installed <expected differences>: the installed folder against the
# zip's, file by file and byte by byte; diff names what only one holds.
holds_installed() {
    local differences
    differences=$(diff -r "$unpacked" "$installed" 2>&1 | sed "s|$unpacked|zip|; s|$installed|installed|" | LC_ALL=C sort) || true
    [ "$differences" = "$1" ] || fail "$2: the installed folder differs from the zip's:
$differences
expected:
$1"
}
nothing_left() {
    [ ! -e "$installed" ] && [ ! -e "$shortcut_file" ] && ! in_wine reg query "$key" >/dev/null
}

status=0
in_wine "$setup" /S >/dev/null || status=$?
[ "$status" -eq 0 ] || fail "install: exit code $status; wine's log: $(tail -5 "$log")"
echo "PASS: install: $(basename "$setup") /S, exit code 0"

# check_installed <step> <expected differences>: the folder holds the zip's
# files; the shortcut leads to the program in it; the uninstall key holds
# what the list of apps shows, its size that of the files installed alone.
# Leaves the key's values in $values.
check_installed() {
    local step=$1 link size files estimated expected
    holds_installed "$2" "$step"
    link=$(in_wine "$shortcut_target" "$shortcut") || fail "$step: no shortcut at $shortcut: $link"
    [ "$link" = "target $folder\\CombiPerm.exe
folder $folder" ] || fail "$step: the shortcut leads to '$link', not to $folder\\CombiPerm.exe in $folder"
    # The zip's files but its README, and the uninstaller.
    size=$({
        find "$unpacked" -type f ! -path "$unpacked/README.txt" -printf '%s\n'
        stat -c %s "$installed/Uninstall.exe"
    } | awk '{ s += $1 } END { printf "%d", s / 1024 }')
    files=$(($(find "$unpacked" -type f ! -path "$unpacked/README.txt" | wc -l) + 1))
    values=$(key_values)
    estimated=$(sed -n 's/^EstimatedSize REG_DWORD //p' <<<"$values")
    expected="DisplayIcon REG_SZ $folder\\CombiPerm.exe
DisplayName REG_SZ CombiPerm
DisplayVersion REG_SZ $version
EstimatedSize REG_DWORD $estimated
InstallLocation REG_SZ $folder
NoModify REG_DWORD 0x1
NoRepair REG_DWORD 0x1
Publisher REG_SZ $publisher
QuietUninstallString REG_SZ \"$folder\\Uninstall.exe\" /S
URLInfoAbout REG_SZ $homepage
UninstallString REG_SZ \"$folder\\Uninstall.exe\""
    [ "$values" = "$expected" ] || fail "$step: the uninstall key holds (< key, > expected):
$(diff <(echo "$values") <(echo "$expected") || true)"
    # In KiB; each file rounded on its own at most.
    ((estimated >= size - files && estimated <= size + files)) ||
        fail "$step: EstimatedSize is $((estimated)) KiB, the installed files hold $size KiB"
    echo "PASS: $step: the zip's files but its README, and the uninstaller; the shortcut to" \
        "$folder\\CombiPerm.exe; the key's values, EstimatedSize $((estimated)) KiB for $size"
}
# refused_by_hand <step> <what the box says>: the installer run by hand
# shows a box that says so, and ends with exit code REFUSED on its Cancel.
refused_by_hand() {
    local setup_pid box text status=0
    wine "$setup" </dev/null >>"$log" 2>&1 &
    setup_pid=$!
    at_exit stop "$setup_pid"
    box=$(eventually 30 "the installer's box" window_titled "CombiPerm $version Setup")
    text=$(in_wine "$box_text" "CombiPerm $version Setup") || fail "$1: BoxText.exe finds no box"
    [[ $text == *"$2"* ]] || fail "$1: the installer's box says, not \"$2\":
$text"
    xdotool windowactivate --sync "$box" key Escape
    wait_gone 20 "the installer to end on Cancel" "$setup_pid" || status=$?
    [ "$status" -eq "$refused" ] || fail "$1: the installer ended with $status on Cancel in its box"
}

only_installed='Only in installed: Uninstall.exe
Only in zip: README.txt'
check_installed files "$only_installed"

# A read-only program file is no running program. Root writes a file
# whatever its permissions, so there the file is made immutable too.
in_wine attrib +r "$folder\\CombiPerm.exe" >/dev/null
if [ "$(id -u)" -eq 0 ]; then
    chattr +i "$installed/CombiPerm.exe"
    at_exit chattr -i "$installed/CombiPerm.exe"
fi
status=0
in_wine "$setup" /S >/dev/null || status=$?
[ "$status" -eq "$refused" ] || fail "read-only: the installer under /S ended with $status"
refused_by_hand read-only "cannot be changed: access is denied"
[ "$(id -u)" -ne 0 ] || chattr -i "$installed/CombiPerm.exe"
in_wine attrib -r "$folder\\CombiPerm.exe" >/dev/null
holds_installed "$only_installed" read-only
echo "PASS: read-only: exit code $refused under /S, and a box that names the read-only file, not a running program"

wine start "$shortcut" </dev/null >>"$log" 2>&1
window=$(eventually 60 "a window titled \"$title\" from the shortcut" window_titled "$title")
click "$window" ComputePBtn
lines=$(eventually 20 "120 lines in Results after \"Permutations\" at 6 taken 3" results_lines "$window")
echo "PASS: shortcut: the program's window, \"$title\", lists $(tail -1 <<<"$lines") lines"

status=0
in_wine "$setup" /S >/dev/null || status=$?
[ "$status" -eq "$refused" ] || fail "refusal: the installer under /S ended with $status while the program ran"
status=0
in_wine "$installed/Uninstall.exe" /S "_?=$folder" >/dev/null || status=$?
[ "$status" -eq "$refused" ] || fail "refusal: the uninstaller under /S ended with $status while the program ran"
refused_by_hand refusal "CombiPerm is running from $folder."
holds_installed "$only_installed" refusal
values_after=$(key_values)
[ "$values_after" = "$values" ] || fail "refusal: the uninstall key changed: $values_after"
window_titled "$title" >/dev/null || fail "refusal: the program's window is gone"
echo "PASS: refusal: while the program runs, exit code $refused under /S from the installer and the" \
    "uninstaller, and from the installer's box on Cancel; nothing changed"

xdotool windowactivate --sync "$window" key alt+F4
eventually 20 "the program to close on Alt+F4" sh -c "! xdotool search --onlyvisible --name '^$title\$' >/dev/null"
echo 'Notes of the user' >"$installed/notes.txt"
status=0
in_wine "$installed/Uninstall.exe" /S "_?=$folder" >/dev/null || status=$?
[ "$status" -eq 0 ] || fail "uninstall: exit code $status"
left=$(find "$installed" -mindepth 1 -printf '%P\n' | LC_ALL=C sort | paste -sd ' ')
[ "$left" = "Uninstall.exe notes.txt" ] || fail "uninstall: the folder holds '$left', not just the uninstaller and the user's file"
[ ! -e "$shortcut_file" ] || fail "uninstall: the shortcut is left"
! in_wine reg query "$key" >/dev/null || fail "uninstall: the uninstall key is left"
rm -r "$installed"
echo "PASS: uninstall: exit code 0; the files, the shortcut and the key gone, the user's file kept"

earlier=$work/earlier
mkdir -p "$earlier/LICENSES"
cp "$unpacked/CombiPerm.exe" "$earlier/"
cp "$unpacked/LICENSES/CombiPerm.txt" "$earlier/LICENSES/"
echo 'Only the earlier version had this file.' >"$earlier/LICENSES/Earlier.txt"
mkdir -p "$earlier/plugins/styles"
echo 'And this one, in a folder that holds only a folder.' >"$earlier/plugins/styles/Earlier.txt"
"$make_installer" "$nsi" "$earlier" "$work/earlier-setup.exe" -DVERSION=0.9 >>"$log" 2>&1 ||
    fail "upgrade: could not make the earlier installer: $(tail -5 "$log")"
in_wine "$work/earlier-setup.exe" /S >/dev/null || fail "upgrade: the earlier installer failed"
if [ ! -f "$installed/plugins/styles/Earlier.txt" ] || [ "$(key_values | grep '^DisplayVersion ')" != "DisplayVersion REG_SZ 0.9" ]; then
    fail "upgrade: the earlier version is not installed"
fi
status=0
in_wine "$setup" /S >/dev/null || status=$?
[ "$status" -eq 0 ] || fail "upgrade: exit code $status"
holds_installed "$only_installed" upgrade
upgraded=$(key_values | grep '^DisplayVersion ')
[ "$upgraded" = "DisplayVersion REG_SZ $version" ] || fail "upgrade: the key says $upgraded"
count=$(entries)
[ "$count" = 1 ] || fail "upgrade: $count entries named CombiPerm among the apps"
echo "PASS: upgrade: from 0.9 with two files more, one in a folder of only a folder, to $version:" \
    "its files only, one entry"

quiet=$(key_values | sed -n 's/^QuietUninstallString REG_SZ //p')
# The command line as Windows splits it: the quoted program, then /S.
[[ $quiet =~ ^\"([^\"]+)\"\ (.+)$ ]] || fail "removal: QuietUninstallString '$quiet' is no quoted program and its arguments"
uninstaller=${BASH_REMATCH[1]}
read -r -a arguments <<<"${BASH_REMATCH[2]}"
status=0
in_wine "$uninstaller" "${arguments[@]}" >/dev/null || status=$?
[ "$status" -eq 0 ] || fail "removal: $quiet ended with $status"
eventually 30 "the uninstaller to remove the folder, the shortcut and the key" nothing_left
echo "PASS: removal: $quiet left nothing of the program"

# Where a user's name holds a space and letters outside ASCII, into a folder
# typed in full (no \CombiPerm appended) that already holds a file of theirs,
# large enough to show in the size.
folder='C:\Users\Zoë Ånström\AppData\Local\Programs\CombiPerm Test'
installed=$(host "$folder")
mkdir -p "$installed"
head -c 2000000 /dev/zero >"$installed/Data of the user.bin"
# /D= must come last and unquoted, and wine quotes an argument that holds a
# space: given word by word, the words are joined by single spaces again.
read -r -a typed <<<"/D=$folder"
status=0
in_wine "$setup" /S "${typed[@]}" >/dev/null || status=$?
[ "$status" -eq 0 ] || fail "path: the installer /S /D=$folder ended with $status"
check_installed path "Only in installed: Data of the user.bin
$only_installed"
wine start "$shortcut" </dev/null >>"$log" 2>&1
window=$(eventually 60 "a window titled \"$title\" from the shortcut" window_titled "$title")
click "$window" ComputePBtn
eventually 20 "120 lines in Results after \"Permutations\" at 6 taken 3" results_lines "$window" >/dev/null
xdotool windowactivate --sync "$window" key alt+F4
eventually 20 "the program to close on Alt+F4" sh -c "! xdotool search --onlyvisible --name '^$title\$' >/dev/null"
quiet=$(key_values | sed -n 's/^QuietUninstallString REG_SZ //p')
[[ $quiet =~ ^\"([^\"]+)\"\ /S$ ]] || fail "path: QuietUninstallString is '$quiet'"
status=0
uninstaller=${BASH_REMATCH[1]}
read -r -a in_place <<<"_?=$folder"  # as /D=: last, unquoted
in_wine "$uninstaller" /S "${in_place[@]}" >/dev/null || status=$?
[ "$status" -eq 0 ] || fail "path: the uninstaller ended with $status"
left=$(find "$installed" -mindepth 1 -printf '%P\n' | LC_ALL=C sort | paste -sd ,)
[ "$left" = "Data of the user.bin,Uninstall.exe" ] || fail "path: the folder holds '$left', not just the user's file and the uninstaller"
[ ! -e "$shortcut_file" ] || fail "path: the shortcut is left"
! in_wine reg query "$key" >/dev/null || fail "path: the uninstall key is left"
echo "PASS: path: installed into, run from and uninstalled from $folder; the user's file kept and not counted"
