#!/usr/bin/env bash
# The Qt for Windows that scripts/windows.sh builds is the one the toolchain
# finds: for COMBIPERM_CACHE, and for the default of the user running it,
# each is asked in turn and both must name the same folder, with
# COMBIPERM_WINDOWS_QT before either. And the stamp that decides a rebuild
# keeps what the toolchain sets, not how its file is written or where the
# clone lies: a comment added or the clone moved leaves it, a setting changed
# changes it.
# Usage: windows_qt_cache.sh <cmake folder of the sources>
set -euo pipefail
cmake_dir=$1
. "$(dirname "$0")/../common/lib.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"
unset COMBIPERM_CACHE COMBIPERM_WINDOWS_QT

# found_by_toolchain: the Qt a build made with the toolchain finds, from a
# project that needs no compiler.
mkdir "$work/project"
echo 'cmake_minimum_required(VERSION 3.25)
project(probe LANGUAGES NONE)' >"$work/project/CMakeLists.txt"
found_by_toolchain() {
    rm -rf "$work/build"
    cmake -S "$work/project" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$cmake_dir/mingw-w64-x86_64.cmake" \
        >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "the probe project did not configure"; }
    sed -n 's/^COMBIPERM_WINDOWS_QT:PATH=//p' "$work/build/CMakeCache.txt"
}
# built_by_script: where scripts/windows.sh builds it.
built_by_script() {
    echo "$(cmake -P "$cmake_dir/WindowsQtCache.cmake")/qt-win64"
}
expect() {
    [ "$2" = "$3" ] || fail "$1: $2, expected $3"
    echo "PASS: $1: $2"
}

if [ "$(id -u)" -eq 0 ]; then
    default=/var/cache/combiperm/qt-win64
else
    default=$work/user-cache/combiperm/qt-win64
    export XDG_CACHE_HOME=$work/user-cache
fi
expect "the script's default" "$(built_by_script)" "$default"
expect "the toolchain's default" "$(found_by_toolchain)" "$default"
export COMBIPERM_CACHE=$work/cache
expect "the script under COMBIPERM_CACHE" "$(built_by_script)" "$work/cache/qt-win64"
expect "the toolchain under COMBIPERM_CACHE" "$(found_by_toolchain)" "$work/cache/qt-win64"
expect "the toolchain under COMBIPERM_WINDOWS_QT" \
    "$(COMBIPERM_WINDOWS_QT=$work/own-qt found_by_toolchain)" "$work/own-qt"

# settings <cmake folder>: the toolchain's settings as the stamp holds them.
settings() {
    cmake -DTOOLCHAIN="$1/mingw-w64-x86_64.cmake" -DCOMBIPERM_WINDOWS_QT= -P "$1/ToolchainSettings.cmake"
}
stamped=$(settings "$cmake_dir")
grep -x 'CMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix' <<<"$stamped" >/dev/null ||
    fail "the compiler is not among the toolchain's settings:
$stamped"
copy=$work/moved/cmake
mkdir -p "$copy"
cp "$cmake_dir"/*.cmake "$copy"/
sed -i '1i # A comment of no consequence\n' "$copy/mingw-w64-x86_64.cmake"
[ "$(settings "$copy")" = "$stamped" ] || fail "a comment or the clone's place changed the settings:
$(diff <(echo "$stamped") <(settings "$copy"))"
echo "PASS: a comment and another place leave the settings"
sed -i 's/^set(CMAKE_CROSSCOMPILING_EMULATOR wine)$/set(CMAKE_CROSSCOMPILING_EMULATOR wine64)/' "$copy/mingw-w64-x86_64.cmake"
[ "$(settings "$copy")" != "$stamped" ] || fail "another emulator left the settings as they were"
echo "PASS: another emulator changes the settings"
