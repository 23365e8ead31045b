#!/usr/bin/env bash
# Reads what a ctest run printed and gives its counts as test.sh's verdict
# line does: "<passed>/<total>", and " (<n> skipped)" where some tests did not
# run. CTest counts a skipped test as not failed; it did not pass either.
# Fails where no tests ran.
# Usage: stage_counts.sh <ctest output>
set -euo pipefail
summary=$(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$1" | tail -n 1) || true
[ -n "$summary" ] || exit 1
failures=${summary%% *}
total=${summary##* }
# Each test that did not run is listed as "<number> - <name> (<why>)".
skipped=$(grep -Ec '^[[:space:]]*[0-9]+ - .* \((Skipped|Disabled)\)$' "$1") || true
counts="$((total - failures - skipped))/$total"
[ "$skipped" -eq 0 ] || counts+=" ($skipped skipped)"
echo "$counts"
