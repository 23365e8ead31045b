#!/usr/bin/env bash
# Sets up what is missing, then builds and runs the whole test suite headless,
# once optimised and once under AddressSanitizer + UndefinedBehaviorSanitizer,
# then runs each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
for preset in default asan fuzz; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
