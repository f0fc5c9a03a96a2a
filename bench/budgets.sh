#!/usr/bin/env bash
# The speed budgets: runs every benchmark of the game's busiest work and every
# floor several times, in random order so that a busy spell of the machine
# falls on work and floors alike, and judges the median of each piece of work
# against the median of its floor. folianto_bench prints the table and fails
# on a budget missed or a row missing; so does this script.
# Usage: bench/budgets.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/options.sh"
script_options "$0" "" "$@"
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
repetitions=${2:-9}
bench="$build/bench/folianto_bench"
[ -x "$bench" ] || { echo "budgets: $bench is missing (build with -DFOLIANTO_BENCHMARKS=ON)"; exit 1; }

QT_QPA_PLATFORM=offscreen "$bench" \
  --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.2 \
  --benchmark_report_aggregates_only=true
