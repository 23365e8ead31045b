#!/usr/bin/env bash
# Plots the cost per selection against R for N = 10, both generators,
# permutations and combinations, from bench_runs' JSON output (best repetition
# of each), as an SVG.
# Usage: plot_bench.sh <bench.json> <plot.svg>
set -euo pipefail
json=$1
svg=$2

data=$(mktemp)
trap 'rm -f "$data"' EXIT
# One row per R: R, then ns per selection for built-in and engine permutations,
# built-in and engine combinations.
jq -r '
  [ .benchmarks[]
    | select(.run_type == "iteration")
    | (.run_name | capture("^bare/(?<series>[a-z]+_[a-z]+)/10/(?<r>[0-9]+)$")) as $m
    | {r: ($m.r | tonumber), series: $m.series, ns: (1e9 / .items_per_second)} ]
  | group_by(.r)[]
  | . as $runs
  | [ $runs[0].r ] + [ "builtin_permutations", "engine_permutations",
                       "builtin_combinations", "engine_combinations"
                     | . as $s | [ $runs[] | select(.series == $s) | .ns ] | min ]
  | @tsv' "$json" >"$data"
[ -s "$data" ] || { echo "no N = 10 runs in $json" >&2; exit 1; }

gnuplot <<EOF_PLOT
set terminal svg size 720,440 dynamic font "Liberation Sans,13" background "white"
set output "$svg"
set title "Cost per selection, N = 10"
set xlabel "R"
set ylabel "ns per selection"
set logscale y
set xrange [0.5:10.5]
set xtics 1
set grid ytics mytics xtics lc rgb "#dddddd"
set key top left
plot "$data" using 1:2 with linespoints lw 2 pt 7 lc rgb "#2b5797" title "permutations, built-in", \
     "$data" using 1:3 with linespoints lw 2 pt 5 lc rgb "#e04b3c" title "permutations, engine", \
     "$data" using 1:4 with linespoints lw 2 pt 7 dt 2 lc rgb "#3cb371" title "combinations, built-in", \
     "$data" using 1:5 with linespoints lw 2 pt 5 dt 2 lc rgb "#c8960a" title "combinations, engine"
EOF_PLOT
echo "plot: $svg"
