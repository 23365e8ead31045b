#!/usr/bin/env bash
# Builds the 64-bit Windows program on this Debian machine, from nothing:
#   1. the tools, through scripts/setup.sh windows;
#   2. Qt for Windows, from Debian's qt6-base source at the host Qt's version,
#      built once into a cache outside the clone and kept while its stamp
#      (the version, the options, the compilers, the toolchain's settings)
#      holds;
#   3. the program against that Qt (the windows preset), and its zip;
#   4. the installer of the zip's folder.
# It prints the installer's path, then the zip's, last.
# Usage: scripts/windows.sh
# Honours CMAKE_BUILD_PARALLEL_LEVEL (default: all cores) and COMBIPERM_CACHE
# (default: /var/cache/combiperm as root, ~/.cache/combiperm otherwise, as
# cmake/WindowsQtCache.cmake decides for the toolchain too).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/windows_qt.sh
step() { printf '\n=== %s\n' "$*"; }
elapsed() { local s=$((SECONDS - $1)); printf '%d min %02d s' $((s / 60)) $((s % 60)); }

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake

step "Installing what is missing: mingw-w64, wine, ninja, the host's Qt"
scripts/setup.sh windows

cache=$(cmake -P cmake/WindowsQtCache.cmake)
check_cache "$cache"
qt=$cache/qt-win64
stamp_file=$qt/combiperm.stamp

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

# Only what the program and its tests use; every third-party library bundled,
# since the mingw-w64 runtime has none of them. OpenGL off takes its dynamic
# loading too, or the windows plugin fails to compile. Tablet events need the
# wintab the Debian source lacks.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON
  -DFEATURE_concurrent=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_textmarkdownreader=OFF
  -DFEATURE_tabletevent=OFF
)
# The program draws with FreeType (it asks for fontengine=freetype); where a
# caller names the platform without an engine, both Qts find fonts through
# GDI, not through DirectWrite's own font database (directwrite3), which Qt
# 6.8 would otherwise take by default. Qt 6.4 (Debian 12): direct2d off,
# whose platform plugin needs wintab; its directwrite3 then fails to link.
# Qt 6.8 (Debian 13) compiles its fonts only with DirectWrite and direct2d
# both; the direct2d platform plugin (direct2d1_1) stays out.
if dpkg --compare-versions "$qt_version" lt 6.8; then
  qt_options+=(-DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF)
else
  qt_options+=(-DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF -DFEATURE_directwrite3=OFF)
fi
compiler_packages=(g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64)
stamp=$(
  echo "qt6-base $qt_version"
  printf '%s\n' "${qt_options[@]}"
  dpkg-query -W "${compiler_packages[@]}"
  # As Qt's own build reads it: without a Qt for Windows.
  cmake -DTOOLCHAIN="$toolchain" -DCOMBIPERM_WINDOWS_QT= -P cmake/ToolchainSettings.cmake
)

# Passes the build's output on to build.log, printing its progress every 5 %
# from ninja's "[done/total]" lines.
show_progress() {
  tee build.log | awk -F'[][/]' '/^\[[0-9]+\/[0-9]+\]/ {
    p = int(100 * $2 / $3 / 5) * 5
    if (p > shown) { shown = p; printf "  %3d %% (%d of %d steps)\n", p, $2, $3; fflush() }
  }'
}

# Builds Qt into a prefix beside the cache and moves it into place at the end,
# the stamp last: an interrupted build leaves no stamp, and so no cached Qt.
# The work folder is entered in a subshell of its own.
build_qt() {
  local work=$cache/work
  remove_own "$work" "$qt"
  mkdir -p "$work"
  mark_own "$work"
  (
    cd "$work"
    local src started

    step "Fetching Debian's source of qt6-base $qt_version (46 MB, unpacked 291 MB)"
    fetch_qt_source "$qt_version"
    src=$(find . -maxdepth 1 -type d -name 'qt6-base-*')

    step "Configuring Qt $qt_version for Windows"
    cmake -G Ninja -S "$src" -B build "${qt_options[@]}" \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCOMBIPERM_WINDOWS_QT= \
      -DCMAKE_INSTALL_PREFIX="$work/install" >configure.log 2>&1 ||
      { tail -40 configure.log; exit 1; }

    step "Building Qt for Windows with $jobs jobs: about 18 min of CPU (4 min with 5 jobs, 9 min on 2 cores)"
    started=$SECONDS
    cmake --build build --parallel "$jobs" 2>&1 | show_progress ||
      { tail -40 build.log; echo "The Qt build failed: its log is $work/build.log" >&2; exit 1; }
    cmake --install build >install.log
    echo "Built in $(elapsed "$started")"

    # What a package of the program must show of the Qt it ships.
    mkdir -p install/share/doc/qt6-base
    cp "$src"/debian/copyright install/share/doc/qt6-base/
    echo "Debian source package qt6-base $qt_version ($(basename "$work"/qt6-base_*.dsc)), built by scripts/windows.sh" \
      >install/share/doc/qt6-base/source

    mark_own install
    mv install "$qt"
  )
  remove_own "$work"
  echo "$stamp" >"$stamp_file"
}

if [ -f "$stamp_file" ] && [ "$(cat "$stamp_file")" = "$stamp" ]; then
  step "Qt $qt_version for Windows is cached in $qt"
else
  [ -d "$qt" ] && echo "The Qt in $qt was built from other sources, options or compiler: building it again"
  build_qt
  step "Qt $qt_version for Windows is in $qt ($(du -sh "$qt" | cut -f1))"
fi

step "Building the program for Windows (the windows preset)"
started=$SECONDS
# The toolchain finds this Qt itself, from the same cache; a build folder
# configured before against another Qt is named rather than used.
cmake --preset windows >/dev/null
configured=$(sed -n 's/^COMBIPERM_WINDOWS_QT:PATH=//p' build/windows/CMakeCache.txt)
if [ "$configured" != "$qt" ]; then
  echo "build/windows is configured against the Qt in ${configured:-no folder}, not $qt:" >&2
  echo "remove build/windows, or configure it with -DCOMBIPERM_WINDOWS_QT=$qt." >&2
  exit 1
fi
cmake --build --preset windows --parallel "$jobs"
echo "Built in $(elapsed "$started")"

step "Packing the program's folder into a zip"
rm -f build/windows/CombiPerm-*-win64.zip
cpack --preset windows >/dev/null
zip=$(ls "$PWD"/build/windows/CombiPerm-*-win64.zip)
echo "$(du -h "$zip" | cut -f1), $(zipinfo -1 "$zip" | grep -cv '/$') files"

step "Making the installer of the zip's folder"
started=$SECONDS
installer=${zip%.zip}-setup.exe
staged=$PWD/build/windows/installer-folder
rm -rf "$staged" "$installer"
# The zip's folder as it is, but for its README, which tells of the zip.
unzip -q "$zip" -x '*/README.txt' -d "$staged"
packaging/make_installer.sh build/windows/WindowsInstaller.nsi "$staged"/CombiPerm-*-win64 "$installer"
rm -rf "$staged"
echo "$(du -h "$installer" | cut -f1), made in $(elapsed "$started")"
echo "$installer"
echo "$zip"
