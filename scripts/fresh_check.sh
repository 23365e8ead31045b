#!/usr/bin/env bash
# Runs ./test.sh as on a fresh machine: in a minimal Debian 12 or 13
# (debootstrap's minbase, with only git and ca-certificates added) that holds
# a clone of the current commit, as root with CI=true, as CI runs it. A
# developer's tool, not part of CI; it prints the verdict line and the time
# last.
# Needs root, debootstrap (installed if missing) and the Debian archive that
# this machine's apt sources name, whatever release they name. The minimal
# system is made once for each release and kept as
# $COMBIPERM_CACHE/fresh-<release>.tar (default /var/cache/combiperm); every
# run unpacks a fresh copy under /var/tmp and removes it at the end. The
# mounts live in a mount namespace of their own, so none outlives the run or
# reaches the host. Honours CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL.
# Usage: scripts/fresh_check.sh [bookworm|trixie]   (default bookworm)
set -euo pipefail
cd "$(dirname "$0")/.."

release=${1:-bookworm}
case $release in
  bookworm) debian="Debian 12 (bookworm)" ;;
  trixie) debian="Debian 13 (trixie)" ;;
  *) echo "usage: $0 [bookworm|trixie]" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh_check: needs root (chroot, mounts)" >&2
  exit 2
fi
elapsed() { local s=$((SECONDS - $1)); printf '%d min %02d s' $((s / 60)) $((s % 60)); }

cache=${COMBIPERM_CACHE:-/var/cache/combiperm}
tarball=$cache/fresh-$release.tar
commit=$(git rev-parse HEAD)
git diff --quiet HEAD || echo "fresh_check: uncommitted changes are left out; checking $commit"

if [ ! -f "$tarball" ]; then
  command -v debootstrap >/dev/null || {
    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
  }
  # The machine's own Debian archive, as its apt sources name it for the
  # machine's own release (a name without "-", unlike its updates and its
  # security archive): the archive holds every release. Read from the sources
  # themselves, downloaded lists or not, and to the end, so that apt-get meets
  # no closed pipe.
  mirror=$(apt-get indextargets --no-release-info --format '$(RELEASE) $(REPO_URI)' | awk '$1 !~ /-/ && !found { print $2; found = 1 }')
  [ -n "$mirror" ] || { echo "fresh_check: no Debian release in this machine's apt sources" >&2; exit 1; }
  echo "=== making a minimal $debian from $mirror into $tarball"
  made=$(mktemp -d /var/tmp/combiperm-debootstrap.XXXXXX)
  trap 'rm -rf --one-file-system "$made"' EXIT
  debootstrap --variant=minbase --include=git,ca-certificates "$release" "$made" "$mirror"
  mkdir -p "$cache"
  tar -C "$made" -cf "$tarball.new" . && mv "$tarball.new" "$tarball"
  rm -rf --one-file-system "$made"
  trap - EXIT
fi

root=$(mktemp -d /var/tmp/combiperm-fresh.XXXXXX)
trap 'rm -rf --one-file-system "$root"' EXIT
tar -C "$root" -xf "$tarball"
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet --no-checkout "$(git rev-parse --path-format=absolute --git-common-dir)" "$root/root/CombiPerm"
git -C "$root/root/CombiPerm" checkout --quiet --detach "$commit"

echo "=== ./test.sh of $commit in a fresh $debian"
start=$SECONDS
log=$root/test.log
status=0
# The root a mount point, as on a real machine (the screen reader's test
# makes a process namespace of its own, which needs one).
unshare -m --propagation private bash -euo pipefail -c '
  root=$1
  mount --bind "$root" "$root"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  exec chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 CI=true ${2:+CMAKE_BUILD_PARALLEL_LEVEL=$2} ${3:+CTEST_PARALLEL_LEVEL=$3} \
    bash -c "cd /root/CombiPerm && ./test.sh"
' fresh_check "$root" "${CMAKE_BUILD_PARALLEL_LEVEL:-}" "${CTEST_PARALLEL_LEVEL:-}" 2>&1 | tee "$log" || status=$?

# The CPU time of every process the run waited for, user and system.
times >"$root/times"  # in this shell: a subshell's children are not the run
cpu=$(tail -n 1 "$root/times" | awk '{
  for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] }
  printf "%d min %02d s", s / 60, s % 60 }')
echo "=== on a fresh $debian, in $(elapsed "$start") on $(nproc) cores ($cpu of CPU):"
tail -n 1 "$log"
exit "$status"
