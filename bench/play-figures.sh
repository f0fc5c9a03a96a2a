#!/usr/bin/env bash
# What the game costs while a player plays: starts it in an X server of its
# own (Xvfb), starts a game from the menu and walks about with the arrow keys
# for a minute, then prints the share of one core it used in that minute and
# its peak memory.
# Usage: bench/play-figures.sh [BUILD_DIR] [SECONDS] [SCALE] [PAD] [SCREEN] [LANGUAGE]
#   SCALE: "fit" (default): as large as the screen allows;
#          a number N: started with --scale N on a 1280 x 1024 screen.
#   PAD:   "none" (default), or "pad": a game pad attached all the while (a
#          virtual one inside SDL, plugged in by the game built for this,
#          BUILD_DIR/bench/folianto_with_virtual_pad, which reads it as it
#          reads a real pad). The walking is done with the keys either way.
#   SCREEN: the screen for "fit", WIDTHxHEIGHT: 1920x1080 (default), or
#          3840x2160 for a 4K screen.
#   LANGUAGE: the game's language, as --lang takes it (default: German).
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/options.sh"
script_options "$0" "" "$@"
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-60}
scale=${3:-fit}
pad=${4:-none}
screen_size=${5:-1920x1080}
language=${6:-de}
probe="$build/tools/xprobe/xprobe"
source "$root/scripts/lib/xserver.sh"
source "$root/scripts/lib/gamearea.sh"
game=""
trap stop_game_and_xserver EXIT
if [ "$scale" = fit ]; then screen="${screen_size/x/ }" options=(); else screen="1280 1024" options=(--scale "$scale"); fi
options+=(--lang "$language")
start_xserver "$probe" $screen || { echo "play-figures: could not start an X server"; exit 1; }
program=./folianto
[ "$pad" = pad ] && program="$build/bench/folianto_with_virtual_pad"
(cd "$build/run" && exec "$program" "${options[@]}") >/dev/null 2>&1 &
game=$!
sleep 18  # the title, up to the menu
win=$("$probe" list | awk '{print $1}' | head -n1)
read_game_area "$win" || { echo "play-figures: the game's window does not tell where the game area lies"; exit 1; }
xdotool mousemove "$(screen_x 200)" "$(screen_y 212)" click 1   # "Spielen"
sleep 2

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
start=$(ticks) began=$(date +%s.%N)
end=$(( $(date +%s) + seconds ))
keys=(Up Right Down Left)
i=0
while [ "$(date +%s)" -lt "$end" ]; do
  xdotool key --window "$win" "${keys[$((i % 4))]}"
  i=$((i + 1))
  sleep 1.5
done
used=$(( $(ticks) - start ))
elapsed=$(awk -v a="$began" -v b="$(date +%s.%N)" 'BEGIN {print b - a}')
peak=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
awk -v u="$used" -v hz="$hz" -v e="$elapsed" -v p="$peak" -v s="$AREA_SCALE" \
  -v pad="$pad" \
  -v language="$language" \
  'BEGIN {printf "play-figures: scale %.3f, pad: %s, in %s: %.1f %% of one core over %.0f s of play, peak memory %.0f MB\n", s, pad, language, 100 * u / hz / e, e, p / 1024}'
