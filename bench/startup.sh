#!/usr/bin/env bash
# How quickly the game's window appears: in one X server (Xvfb), starts a
# bare Qt window shown the same way, covering the screen
# (bench/startup/bare_window), and the game in each language asked for, in
# turns, several times each, and measures the time from starting the
# program to the window being mapped. Prints the medians, the ratio of the
# game in German to the bare window (the goal: at most 1.5) and of the game
# in each further language to the game in German, the original, measured in
# the same turns (the goal: at most 1.1). Fails when a goal is missed.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS] [LANGUAGE...]
#   without languages, every language the built game speaks
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/options.sh"
script_options "$0" "" "$@"
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-9}
shift $(( $# < 2 ? $# : 2 ))
probe="$build/tools/xprobe/xprobe"
bare="$build/bench/bare_window"
game="$build/run/folianto"
for f in "$probe" "$bare" "$game"; do [ -x "$f" ] || { echo "startup: $f is not built"; exit 1; }; done

languages=("$@")
if [ ${#languages[@]} -eq 0 ]; then
  for folder in "$build"/run/lang/*/; do
    [ -f "$folder/folianto.qm" ] && languages+=("$(basename "$folder")")
  done
fi
# German is measured in every turn anyway.
further=()
for language in "${languages[@]}"; do [ "$language" = de ] || further+=("$language"); done
languages=("${further[@]}")

source "$root/scripts/lib/xserver.sh"
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null || true; }
trap cleanup EXIT
screen_w=1920 screen_h=1080
start_xserver "$probe" $screen_w $screen_h && xvfb=$XSERVER_PID
[ -n "$xvfb" ] || { echo "startup: could not start an X server"; exit 1; }

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
# The game's time to its window, in LANGUAGE.
game_run() { (cd "$build/run" && "$probe" time-to-map $screen_w $screen_h ./folianto --lang "$1" 2>/dev/null); }

# One warm-up of each, so all find the libraries and fonts in the page cache.
"$probe" time-to-map $screen_w $screen_h "$bare" >/dev/null 2>&1 || true
for language in de "${languages[@]}"; do game_run "$language" >/dev/null || true; done
declare -A times
bare_ms=()
for _ in $(seq "$runs"); do
  # A run that shows no window within its time is left out and told.
  ms=$("$probe" time-to-map $screen_w $screen_h "$bare" 2>/dev/null) && bare_ms+=("$ms") || echo "startup: a bare run failed"
  for language in de "${languages[@]}"; do
    ms=$(game_run "$language") && times[$language]+="$ms " || echo "startup: a run in $language failed"
  done
done
[ ${#bare_ms[@]} -gt 0 ] && [ -n "${times[de]:-}" ] || { echo "startup: no runs to compare"; exit 1; }
bare_median=$(printf '%s\n' "${bare_ms[@]}" | median)
german_median=$(printf '%s\n' ${times[de]} | median)
echo "bare window: ${bare_ms[*]} ms, median $bare_median ms"
echo "game in de: ${times[de]}ms, median $german_median ms"
missed=0
awk -v g="$german_median" -v b="$bare_median" 'BEGIN {r = g / b; printf "ratio to the bare window: %.2f (goal: at most 1.5)%s\n", r, (r > 1.5 ? " MISSED" : ""); exit r > 1.5}' || missed=1
for language in "${languages[@]}"; do
  [ "$language" = de ] && continue
  [ -n "${times[$language]:-}" ] || { echo "game in $language: no run"; missed=1; continue; }
  m=$(printf '%s\n' ${times[$language]} | median)
  awk -v l="$language" -v m="$m" -v g="$german_median" 'BEGIN {r = m / g; printf "game in %s: median %s ms, %.2f of German (goal: at most 1.1)%s\n", l, m, r, (r > 1.1 ? " MISSED" : ""); exit r > 1.1}' || missed=1
done
[ $missed -eq 0 ] && echo "startup: all goals met" || { echo "startup: FAILED"; exit 1; }
