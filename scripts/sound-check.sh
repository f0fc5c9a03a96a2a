#!/usr/bin/env bash
# The game's sounds as they are really heard, on SDL's disk driver, which
# writes what the mixer plays into a file:
#   - the real game in an X server: its title tune is heard, whole, and the
#     title is not silence;
#   - a found book's announcement through the real sound layer (on the test
#     seam): "gut2.wav" twice, "gef.wav", the count, "leer.wav", each whole
#     and in order, and every sync play returns when its sound has ended;
#     then the same in every further language, whose own lines, made by its
#     voice, are spoken in the places of the original's files;
#   - each group of sounds at its own volume (full, half, none), one group
#     turned down leaving the others as they were;
#   - a line read aloud cut off by the next one, which is heard whole.
# Usage: scripts/sound-check.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib/options.sh"
script_options "$0" "" "$@"
build=$(cd "${1:?usage: sound-check.sh BUILD_DIR}" && pwd)
probe="$build/tools/xprobe/xprobe"
check="$build/tools/soundcheck/folianto_soundcheck"
scratch=$(mktemp -d)
game=""
source "$(dirname "$0")/lib/xserver.sh"
trap 'stop_game_and_xserver; rm -rf "$scratch"' EXIT
mkdir "$scratch/elsewhere"

# The title: the tune starts a second after the window shows and lasts six;
# the game plays on until nine seconds of sound are written.
heard="$scratch/title.raw"
log="$build/sound-check.log"
start_xserver "$probe" 1280 1024 || { echo "sound check: could not start an X server"; exit 1; }
(cd "$scratch/elsewhere" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$heard" exec "$build/run/folianto") >"$log" 2>&1 &
game=$!
for _ in $(seq 300); do
  [ "$(stat -c %s "$heard" 2>/dev/null || echo 0)" -ge $((9 * 22050 * 4)) ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
xdotool key alt+F4
wait_for_game_exit 50
[ "$game_rc" = 0 ] || { echo "sound check: the game did not end well on Alt+F4 ($game_rc)"; cat "$log"; exit 1; }
echo "sound check: the title of the real game"
"$check" heard "$heard" "$build/run/pelloton.wav" || { cat "$log"; exit 1; }

echo "sound check: a found book's announcement, in every language (each its own lines in its own voice)"
# Each takes the few seconds the announcement lasts; all languages at once.
pids=()
languages=(de $(cd "$build/run/lang" && ls))
for code in "${languages[@]}"; do
  "$check" announce --lang "$code" "$scratch/announce-$code.raw" >"$scratch/announce-$code.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed+=("${languages[$i]}")
done
for code in "${languages[@]}"; do grep -v "OpenType" "$scratch/announce-$code.log"; done
[ ${#failed[@]} -eq 0 ] || { echo "sound check: the announcement failed in: ${failed[*]}"; exit 1; }
echo "sound check: each group at its own volume"
"$check" volume "$scratch/volume.raw"
echo "sound check: a line read aloud cut off by the next"
"$check" cutoff "$scratch/cutoff.raw"
