#!/usr/bin/env bash
# Checks a build configured with -DBUILD_TESTING=OFF: it looked for nothing that
# only the tests need and has no test, benchmark or fuzz target, whatever the
# benchmark and fuzz options say.
# Usage: check_program_only.sh <build dir>
set -euo pipefail
build=$1
cache=$build/CMakeCache.txt
. "$(dirname "$0")/../common/lib.sh"

grep -qx 'BUILD_TESTING:BOOL=OFF' "$cache" || fail "$(grep '^BUILD_TESTING' "$cache" || echo 'BUILD_TESTING unset')"
searched=$(grep -E '^(Qt6Test_DIR|benchmark_DIR|X11_X11_LIB|X11_X11_INCLUDE_PATH):' "$cache" || true)
[ -z "$searched" ] || fail "looked for what only the tests need: $searched"
targets=$(cmake --build "$build" --target help | grep -E 'tst_|bench|fuzz|close_window' || true)
[ -z "$targets" ] || fail "test-only targets defined: $targets"
echo "PASS: $build builds the program alone"
