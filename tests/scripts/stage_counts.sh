#!/usr/bin/env bash
# Runs a small CTest project of tests that pass, skip and fail, picked in
# several mixes, and expects stage_counts.sh to read what this CTest prints as
# the verdict line counts it: a skipped test neither passed nor failed.
# Usage: stage_counts.sh <scripts/stage_counts.sh>
set -euo pipefail
counts=$1
source "$(dirname "$0")/../common/lib.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"

cat >"$work/CMakeLists.txt" <<'EOF_PROJECT'
cmake_minimum_required(VERSION 3.25)
project(counts NONE)
enable_testing()
foreach(n 1 2 3)
  add_test(NAME passes.${n} COMMAND true)
endforeach()
foreach(n 1 2)
  add_test(NAME skips.${n} COMMAND sh -c "echo 'SKIP: no reason at all'; exit 77")
  set_tests_properties(skips.${n} PROPERTIES SKIP_RETURN_CODE 77)
endforeach()
add_test(NAME fails.1 COMMAND false)
EOF_PROJECT
cmake -S "$work" -B "$work/build" >/dev/null

# A table: which tests run, and the counts expected.
while IFS=';' read -r tests expected; do
    ctest --test-dir "$work/build" -R "$tests" >"$work/out" 2>&1 || true
    actual=$("$counts" "$work/out") || fail "$tests: no counts read from: $(cat "$work/out")"
    [ "$actual" = "$expected" ] || fail "$tests: \"$actual\", expected \"$expected\" from: $(cat "$work/out")"
    echo "PASS: $tests: $actual"
done <<'EOF_CASES'
^passes;3/3
^(passes|skips);3/5 (2 skipped)
^(passes\.1|skips\.1|fails);1/3 (1 skipped)
^fails;0/1
^skips;0/2 (2 skipped)
EOF_CASES

# No tests at all: no counts, rather than "0/0".
ctest --test-dir "$work/build" -R '^none$' >"$work/out" 2>&1 || true
if "$counts" "$work/out" >/dev/null; then
    fail "counts read where no tests ran: $(cat "$work/out")"
fi
echo "PASS: no tests ran: no counts"
