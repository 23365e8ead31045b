#!/usr/bin/env bash
# Remakes what the README shows: docs/window.png, the window after a run, taken
# by the real-window test; then, from the benchmarks (a few minutes, best of
# five), docs/cost_per_selection.svg and the README's bench table with the date
# and the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh docs
cmake --preset default >/dev/null
cmake --build --preset default --target CombiPerm app_close_window bench_runs

# In the tests' default face, with no other font of the machine's.
fonts=build/default/tests/fonts
FONTCONFIG_FILE=$PWD/$fonts/dejavu.conf fc-cache "$fonts/files"
FONTCONFIG_FILE=$PWD/$fonts/dejavu.conf \
  bash tests/app/smoke_xvfb.sh build/default/app/CombiPerm build/default/tests/app/app_close_window docs/window.png

json=build/default/bench/bench_runs.json
# Shown as it comes and kept for the table.
build/default/bench/bench_runs --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_out="$json" --benchmark_out_format=json | tee build/default/bench/bench_runs.txt
table=$(grep '^|' build/default/bench/bench_runs.txt)
scripts/plot_bench.sh "$json" docs/cost_per_selection.svg

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
block="Measured on $(date +%F) on an $cpu with $(nproc) cores, one core used, optimised build
(\`default\` preset), best of five; nanoseconds per selection:

$table"
awk -v block="$block" '
  /<!-- bench table: end -->/ { print block; skipping = 0 }
  !skipping { print }
  /<!-- bench table: begin -->/ { skipping = 1 }' README.md >README.md.new
mv README.md.new README.md
echo "README.md: bench table updated"
