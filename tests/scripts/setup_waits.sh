#!/usr/bin/env bash
# Holds each lock that apt and dpkg take, one after another, while setup.sh
# runs, and expects it to say once that it waits and for whom, to wait, and to
# go on when the lock is freed. The locks are held as apt takes them (fcntl;
# apt does not see flock's kind); apt is told to install and upgrade nothing,
# so the installed packages stay as they are. Its configuration (APT_CONFIG)
# gives it package lists and a download cache of the test's own and one local
# source, so that it needs no network and leaves the machine's lists as they
# are; dpkg's locks are the machine's.
# Usage: setup_waits.sh <setup.sh>
set -euo pipefail
setup=$1

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: holding apt's locks needs root"
    exit 77
fi

source "$(dirname "$0")/../common/lib.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"
out=$work/setup.out
holders=()

# What setup.sh said, where the test fails.
passed=
show_setup_output() {
    [ -n "$passed" ] || { echo "--- setup.sh said:"; cat "$out"; }
}
at_exit show_setup_output

# This test in another build tree would take the locks that this one's setup.sh
# is about to take: one at a time.
exec 9>/tmp/combiperm-setup-waits.lock
flock 9

# setup.sh finds every package of its run set missing and hands them to apt,
# which skips each: installed ones are not upgraded, missing ones not installed.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/dpkg-query"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/source" "$work/parts"
: >"$work/source/Packages"
echo "deb [trusted=yes] file:$work/source ./" >"$work/sources.list"
cat >"$work/apt.conf" <<EOF
APT::Get::Upgrade "false";
APT::Get::Only-Upgrade "true";
Dir::State::Lists "$work/lists/";
Dir::Cache "$work/cache/";
Dir::Cache::archives "archives/";
Dir::Etc::SourceList "$work/sources.list";
Dir::Etc::SourceParts "$work/parts/";
EOF

# Holds a lock until killed.
cat >"$work/hold.py" <<'EOF'
import fcntl, signal, sys
lock = open(sys.argv[1], "a")
fcntl.lockf(lock, fcntl.LOCK_EX)
print("held", flush=True)
signal.pause()
EOF

# In the order setup.sh needs them: the lists for the update, then dpkg's and
# the download cache's for the install.
locks=("$work/lists/lock" /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock "$work/cache/archives/lock")
for lock in "${locks[@]}"; do
    python3 "$work/hold.py" "$lock" >"$work/held" &
    holders+=($!)
    at_exit stop $!
    # Another package manager may be at work: it finishes first.
    eventually 60 "$lock to be held" grep held "$work/held" >/dev/null
    : >"$work/held"
done

start=$SECONDS
PATH=$work/bin:$PATH APT_CONFIG=$work/apt.conf LC_ALL=C bash "$setup" run >"$out" 2>&1 &
setup_pid=$!

# Whether setup.sh has said the line matching the pattern, or has ended.
said_or_ended() {
    grep "^$1" "$out" >/dev/null || ! kill -0 "$setup_pid" 2>/dev/null
}

for i in "${!locks[@]}"; do
    lock=${locks[i]}
    said="setup: waiting up to [0-9]* s for $lock, held by process ${holders[i]} (.*python3 $work/hold.py $lock)$"
    eventually 60 "word of waiting for $lock" said_or_ended "$said" >/dev/null
    sleep 1
    kill -0 "$setup_pid" 2>/dev/null || fail "setup.sh ended while $lock was held"
    tail -n 1 "$out" | grep "^$said" >/dev/null || fail "setup.sh went on while $lock was held"
    stop "${holders[i]}"
    echo "PASS: waited for $lock: $(grep "^$said" "$out")"
done

status=0
wait "$setup_pid" || status=$?
[ "$status" -eq 0 ] || fail "setup.sh exited with $status once the locks were freed"
for i in "${!locks[@]}"; do
    count=$(grep -c "held by process ${holders[i]} " "$out" || true)
    [ "$count" -eq 1 ] || fail "setup.sh said $count times that it waits for ${locks[i]}"
done
grep '^0 upgraded, 0 newly installed, 0 to remove' "$out" >/dev/null || fail "no install after the wait"
passed=yes
echo "PASS: setup.sh said once for each lock that it waits, and installed after it, in $((SECONDS - start)) s"
