#!/usr/bin/env bash
# Installs the Debian packages this project needs, only those that are missing.
# Usage: setup.sh [run|test|docs|windows]
#   run      building and running the program (the default)
#   test     that, and what the tests, fuzz targets and package check need,
#            the tests' fonts among them, and the windows set: one install
#            for all of ./test.sh
#   docs     that, and what remaking the README's plot and icons needs
#   windows  building Qt for Windows from Debian's source and the program for
#            Windows with mingw-w64, and running it under wine with Windows'
#            own interface fonts (wine's), and testing it there on a virtual X
#            display
# While another package manager holds apt's or dpkg's locks (as unattended
# upgrades do right after boot), it waits, at most 10 minutes for the update
# and 10 for the install, and says once for each lock who holds it.
set -euo pipefail

run_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libxcb1-dev qt6-wayland
  fonts-liberation
)
# The faces the tests choose among (tests/fonts/), for the suite and its
# Windows build alike.
test_fonts=(fontconfig fonts-dejavu-core fonts-urw-base35)
test_packages=(
  xvfb xauth openbox xdotool x11-utils libx11-dev imagemagick
  weston python3
  dbus at-spi2-core python3-pyatspi orca speech-dispatcher
  libbenchmark-dev qt6-base-private-dev
  clang libclang-rt-dev
  dpkg-dev desktop-file-utils appstream lintian shellcheck
  "${test_fonts[@]}"
)
docs_packages=(
  gnuplot-nox jq librsvg2-bin
)
windows_packages=(
  g++-mingw-w64-x86-64-posix wine wine64 ninja-build dpkg-dev
  qt6-base-dev qt6-base-dev-tools fonts-liberation2 nsis
  fonts-wine python3 unzip
  xvfb xauth openbox xdotool x11-utils xclip
  # chattr, with which the installer's test makes a file read-only for root
  # too; Debian 13's minimal system no longer has it.
  e2fsprogs
  "${test_fonts[@]}"
)

packages=("${run_packages[@]}")
case "${1:-run}" in
  run) ;;
  test) packages+=("${test_packages[@]}" "${windows_packages[@]}") ;;
  docs) packages+=("${test_packages[@]}" "${docs_packages[@]}") ;;
  windows) packages+=("${windows_packages[@]}") ;;
  *) echo "usage: $0 [run|test|docs|windows]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
wait_seconds=600

# Who holds a POSIX lock, the kind apt and dpkg take, on the file: "process
# PID (command line)". Fails when no process does.
lock_holder() {
  local major minor inode pid command
  read -r major minor inode < <(stat -c '%Hd %Ld %i' "$1" 2>/dev/null) || return 1
  pid=$(awk -v id="$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")" \
    '$2 == "POSIX" && $6 == id { print $5; exit }' /proc/locks)
  [ -n "$pid" ] || return 1
  command=$(tr '\0\n' '  ' 2>/dev/null </proc/"$pid"/cmdline) || true
  echo "process $pid${command:+ (${command% })}"
}

# Returns once no other process holds any of the lock files, saying once for
# each which one it waits for and who holds it; fails at the deadline.
wait_for_locks() {
  local deadline=$1 file holder
  shift
  for file; do
    holder=$(lock_holder "$file") || continue
    echo "setup: waiting up to $((deadline - SECONDS)) s for $file, held by $holder"
    while lock_holder "$file" >/dev/null; do
      if [ "$SECONDS" -ge "$deadline" ]; then
        echo "setup: $file is still held by $(lock_holder "$file" || echo "another process"); giving up" >&2
        return 1
      fi
      sleep 1
    done
  done
}

# Whether another process holds one of the lock files.
any_held() {
  local file
  for file; do
    lock_holder "$file" >/dev/null && return 0
  done
  return 1
}

# apt_get <lock file>... -- <apt-get argument>...
# Runs apt-get once no other process holds one of the lock files, and again if
# it failed while one did: apt waits for dpkg's locks itself (if told to), but
# fails at once on the package lists' and the download cache's.
apt_get() {
  local locks=() deadline=$((SECONDS + wait_seconds))
  while [ "$1" != -- ]; do
    locks+=("$1")
    shift
  done
  shift
  until wait_for_locks "$deadline" "${locks[@]}" &&
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@"; do
    any_held "${locks[@]}" && [ "$SECONDS" -lt "$deadline" ] || return 1
  done
}

# A directory or file of apt's configuration (APT_CONFIG's too), in full.
apt_path() {
  apt-config shell path "$1" | sed -n "s/^path='\(.*\)'\$/\1/p"
}
# The locks where apt and dpkg take them.
lists=$(apt_path Dir::State::lists/d)
archives=$(apt_path Dir::Cache::archives/d)
admin=$(dirname "$(apt_path Dir::State::status/f)")
apt_get "${lists%/}/lock" -- update
apt_get "$admin/lock-frontend" "$admin/lock" "${archives%/}/lock" -- \
  install -y --no-install-recommends "${missing[@]}"
