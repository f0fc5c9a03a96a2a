#!/usr/bin/env bash
# How quickly the game's window appears: in one X server (Xvfb), starts a
# bare Qt window shown the same way, covering the screen
# (bench/startup/bare_window), and the game, in turns, several times each,
# and measures the time from starting the program to the window being
# mapped. Prints both medians and their ratio; the goal is a ratio of at most
# 1.5.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/options.sh"
script_options "$0" "" "$@"
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-9}
probe="$build/tools/xprobe/xprobe"
bare="$build/bench/bare_window"
game="$build/run/folianto"
for f in "$probe" "$bare" "$game"; do [ -x "$f" ] || { echo "startup: $f is not built"; exit 1; }; done

source "$root/scripts/lib/xserver.sh"
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null || true; }
trap cleanup EXIT
screen_w=1920 screen_h=1080
start_xserver "$probe" $screen_w $screen_h && xvfb=$XSERVER_PID
[ -n "$xvfb" ] || { echo "startup: could not start an X server"; exit 1; }

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

# One warm-up of each, so both find the libraries and fonts in the page cache.
"$probe" time-to-map $screen_w $screen_h "$bare" >/dev/null 2>&1 || true
(cd "$build/run" && "$probe" time-to-map $screen_w $screen_h ./folianto) >/dev/null 2>&1 || true
bare_ms=() game_ms=()
for _ in $(seq "$runs"); do
  # A run that shows no window within its time is left out and told.
  ms=$("$probe" time-to-map $screen_w $screen_h "$bare" 2>/dev/null) && bare_ms+=("$ms") || echo "startup: a bare run failed"
  ms=$(cd "$build/run" && "$probe" time-to-map $screen_w $screen_h ./folianto 2>/dev/null) && game_ms+=("$ms") \
    || echo "startup: a game run failed"
done
[ ${#bare_ms[@]} -gt 0 ] && [ ${#game_ms[@]} -gt 0 ] || { echo "startup: no runs to compare"; exit 1; }
bare_median=$(printf '%s\n' "${bare_ms[@]}" | median)
game_median=$(printf '%s\n' "${game_ms[@]}" | median)
echo "bare window: ${bare_ms[*]} ms, median $bare_median ms"
echo "game window: ${game_ms[*]} ms, median $game_median ms"
awk -v g="$game_median" -v b="$bare_median" 'BEGIN {printf "ratio: %.2f (goal: at most 1.5)\n", g / b}'
