#!/usr/bin/env bash
# What scripts/windows.sh does to the machine beyond its build folder, with
# no network and no Qt build:
#   sources  Qt's source comes from the archive the machine's apt sources
#            name for its release (a mirror, a proxy, a security archive of
#            its own), read through an apt configuration of the test's own;
#   fetch    the version is found however long apt-cache's answer is, and a
#            missing version is named as such, with apt stood in for;
#   cache    a cache folder that is empty, the root or a home is refused,
#            and only folders the script made are removed.
# Usage: windows_qt.sh
set -euo pipefail
. "$(dirname "$0")/../../scripts/windows_qt.sh"
. "$(dirname "$0")/../common/lib.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"
codename=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
keyring='[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]'

# with_sources <one-line sources> <deb822 sources>: APT_CONFIG for apt to
# read those sources alone, and nothing of the machine's configuration.
with_sources() {
    local dir=$work/apt
    rm -rf "$dir"
    mkdir -p "$dir/parts" "$dir/conf.d" "$dir/lists"
    printf '%b' "$1" >"$dir/sources.list"
    [ -z "$2" ] || printf '%b' "$2" >"$dir/parts/debian.sources"
    cat >"$dir/apt.conf" <<EOF
Dir::Etc::SourceList "$dir/sources.list";
Dir::Etc::SourceParts "$dir/parts";
Dir::Etc::Parts "$dir/conf.d";
Dir::State::Lists "$dir/lists";
EOF
    export APT_CONFIG=$dir/apt.conf
}

# Apt stood in for: update and source are recorded, showsrc answers what
# $showsrc holds and then as much again as a pipe holds many times over;
# indextargets is the real apt's, reading the test's sources.
mkdir "$work/bin"
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/bash
[ "$1" = indextargets ] && exec /usr/bin/apt-get "$@"
echo "apt-get ${*: -2}" >>"$FAKE_APT_LOG"
EOF
cat >"$work/bin/apt-cache" <<'EOF'
#!/bin/bash
printf '%b' "$FAKE_SHOWSRC"
yes 'Binary: qt6-base-dev' | head -n 200000
EOF
chmod +x "$work/bin/apt-get" "$work/bin/apt-cache"
export FAKE_APT_LOG=$work/apt.log FAKE_SHOWSRC
PATH=$work/bin:$PATH

# The lines a source list names, for the release, its updates and its
# security archive; "refused" where it names no archive of the release.
# Each row: what it shows | one-line sources | deb822 sources | expected.
while IFS='|' read -r name list deb822 expected; do
    with_sources "${list//@/$codename}" "${deb822//@/$codename}"
    mkdir -p "$work/fetch" && cd "$work/fetch" && rm -rf apt
    : >"$FAKE_APT_LOG"
    FAKE_SHOWSRC="Package: qt6-base\nVersion: 6.0-1\n\n"
    if fetch_qt_source 6.0-1 2>"$work/err"; then
        got=$(paste -sd ';' apt/sources.list)
        got=${got//"deb-src $keyring "/}
    else
        got=refused
    fi
    expected=${expected//@/$codename}
    [ "$got" = "$expected" ] || fail "sources: $name: $got, expected $expected"
    echo "PASS: sources: $name"
done <<EOF
a mirror behind a proxy, with no security archive named|deb http://proxy.test:3142/debian @ main contrib\n||http://proxy.test:3142/debian @ main;http://proxy.test:3142/debian @-updates main;http://proxy.test:3142/debian-security @-security main
a security archive of its own, in deb822 sources||Types: deb\nURIs: http://mirror.test/debian/\nSuites: @ @-updates\nComponents: main\n\nTypes: deb\nURIs: http://security.test/debian-security/\nSuites: @-security\nComponents: main\n|http://mirror.test/debian @ main;http://mirror.test/debian @-updates main;http://security.test/debian-security @-security main
another release's archive and a source-only one passed over|deb http://old.test/debian oldrelease main\ndeb-src http://src.test/debian @ main\ndeb http://mirror.test/debian @ main\n||http://mirror.test/debian @ main;http://mirror.test/debian @-updates main;http://mirror.test/debian-security @-security main
no archive of the release|deb http://old.test/debian oldrelease main\n||refused
EOF
grep -F "no archive of $codename" "$work/err" >/dev/null || fail "sources: the refusal does not say why: $(cat "$work/err")"

# fetch: the version is found, though grep could stop long before apt-cache
# has written all; a version the archive lacks is named, and not fetched.
with_sources "deb http://mirror.test/debian $codename main\n" ""
cd "$work/fetch"
: >"$FAKE_APT_LOG"
FAKE_SHOWSRC="Package: qt6-base\nVersion: 6.8.2+dfsg-9\n\nPackage: qt6-base\nVersion: 6.4.2+dfsg-10\n\n"
fetch_qt_source 6.8.2+dfsg-9 2>"$work/err" || fail "fetch: a version the archive has is said to be missing: $(cat "$work/err")"
grep -x 'apt-get source qt6-base=6.8.2+dfsg-9' "$FAKE_APT_LOG" >/dev/null ||
    fail "fetch: the source was not fetched at its version: $(cat "$FAKE_APT_LOG")"
echo "PASS: fetch: a version ahead of a long answer"
: >"$FAKE_APT_LOG"
! fetch_qt_source 6.8.2+dfsg-8 2>"$work/err" || fail "fetch: a version the archive lacks was taken"
grep -F 'no longer has qt6-base 6.8.2+dfsg-8' "$work/err" >/dev/null || fail "fetch: the missing version is not named: $(cat "$work/err")"
! grep -F 'apt-get source' "$FAKE_APT_LOG" >/dev/null || fail "fetch: a missing version was fetched"
echo "PASS: fetch: a missing version named, and nothing fetched"

# cache: the folders refused, and the one accepted.
for folder in '' / // /. "$HOME" "$HOME/" "$HOME/../$(basename "$HOME")"; do
    ! check_cache "$folder" 2>/dev/null || fail "cache: '$folder' is taken for a cache folder"
done
mkdir -p "$work/cache"
check_cache "$work/cache" || fail "cache: a folder of its own is refused"
echo "PASS: cache: empty, the root and the home refused, a folder of its own taken"

# What removal takes: only a folder the script marked, or a Qt that an
# earlier version of it built (its stamp); a folder of the user's under the
# same name stays whole, and stops the script.
mkdir -p "$work/cache/work" "$work/cache/qt-win64" "$work/cache/marked"
echo letter >"$work/cache/work/letter.txt"
echo stamp >"$work/cache/qt-win64/combiperm.stamp"
mark_own "$work/cache/marked"
remove_own "$work/cache/marked" "$work/cache/qt-win64" "$work/cache/none" ||
    fail "cache: a marked folder, an earlier Qt or a missing folder is not removed"
[ ! -e "$work/cache/marked" ] && [ ! -e "$work/cache/qt-win64" ] || fail "cache: a folder of the script's is left"
! remove_own "$work/cache/work" 2>"$work/err" || fail "cache: a folder the script did not make is removed"
[ -f "$work/cache/work/letter.txt" ] || fail "cache: a file of the user's is gone"
grep -F "was not made by scripts/windows.sh" "$work/err" >/dev/null || fail "cache: the refusal does not say why"
echo "PASS: cache: the script's folders removed, the user's left whole"
