#!/usr/bin/env bash
# Installs the Debian packages this project needs, only those that are missing.
# Usage: setup.sh [run|test|docs]
#   run   building and running the program (the default)
#   test  that, and what the tests, fuzz targets and package check need
#   docs  that, and what remaking the README's plot and icons needs
set -euo pipefail

run_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libxcb1-dev qt6-wayland
  fonts-liberation
)
test_packages=(
  xvfb xauth openbox xdotool x11-utils libx11-dev imagemagick
  weston python3
  dbus at-spi2-core python3-pyatspi
  libbenchmark-dev qt6-base-private-dev
  clang libclang-rt-14-dev
  dpkg-dev desktop-file-utils appstream lintian
)
docs_packages=(
  gnuplot-nox jq librsvg2-bin
)

packages=("${run_packages[@]}")
case "${1:-run}" in
  run) ;;
  test) packages+=("${test_packages[@]}") ;;
  docs) packages+=("${test_packages[@]}" "${docs_packages[@]}") ;;
  *) echo "usage: $0 [run|test|docs]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
