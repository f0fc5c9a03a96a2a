#!/usr/bin/env bash
# A walk through the game in a real window, as a player takes it, driven with
# xdotool in an X server of its own (Xvfb). Each step is checked on the
# screen by what only that step shows (lib/walk-steps.sh):
#   the menu; "Hilfe" and back with "zurück"; "Schwer" chosen and read back
#   from its button, then "Spielen": the library and the control bar below
#   it; walking with the arrow keys until Ctrl touches a shelf, the view
#   moving with Pello; the red book opened, with covers on its pages, and
#   closed; the map opened, with its shelves, and closed; the door back to the
#   menu, which reads "Neues Spiel"; "Ende", and the game's exit code 0.
# Every place is worked out from where the game area really lies on the
# screen and its scale (the game publishes both on its window); counts of
# pixels grow with the square of the scale.
# The game is started as the README's play command starts it. A picture of
# the window is kept after every step (BUILD_DIR/walk-SCALE[-LANG]/*.ppm);
# they stay there when a step fails.
# In another language than the original the screens' words are read off the
# screen (tesseract) and must be that language's: the menu's entries and
# difficulties, the help's headings, the settings page, "New game". There
# the walk also turns reading aloud on, on the settings page behind the
# gear: it must be saved, and "Help" must be heard when the pointer rests
# on it, and a title when it rests on a cover in the red book. The game's
# settings are its own (BUILD_DIR/walk-.../config), and what it plays is
# written by SDL's disk driver (.../heard.raw).
# Usage: scripts/walk.sh BUILD_DIR [SCALE [LANG]]
#   SCALE: "fit" (default): the game as large as a 1920 x 1080 screen allows;
#          "fit-x2": as large as a 3840 x 2160 screen allows on a desktop
#          scaled by 2 (Qt told QT_SCALE_FACTOR=2, as a desktop at 200 %
#          tells its programs);
#          a number N: started with --scale N on a screen of 1280N x 1024N.
#   LANG:  the game's language, "de" (the original, default) or "en".
set -euo pipefail
source "$(dirname "$0")/lib/options.sh"
script_options "$0" "" "$@"
build=$(cd "${1:?usage: walk.sh BUILD_DIR [SCALE [LANG]]}" && pwd)
scale=${2:-fit}
language=${3:-de}
probe="$build/tools/xprobe/xprobe"
picprobe="$build/tools/picprobe/picprobe"
shots="$build/walk-$scale"
[ "$language" = de ] || shots="$shots-$language"
log="$shots/game.log"
rm -rf "$shots"
mkdir -p "$shots"

source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/gamearea.sh"
source "$(dirname "$0")/lib/walk-steps.sh"
game=""
trap stop_game_and_xserver EXIT
desktop=()
if [ "$scale" = fit ]; then
  screen_w=1920 screen_h=1080 options=()
elif [ "$scale" = fit-x2 ]; then
  screen_w=3840 screen_h=2160 options=() desktop=(QT_SCALE_FACTOR=2)
else
  screen_w=$(awk -v n="$scale" 'BEGIN {printf "%d", 1280 * n}')
  screen_h=$(awk -v n="$scale" 'BEGIN {printf "%d", 1024 * n}')
  options=(--scale "$scale")
fi
options+=(--lang "$language")
start_xserver "$probe" "$screen_w" "$screen_h" || { echo "walk: could not start an X server"; exit 1; }

WALK_WHAT="scale $scale" WALK_SHOTS=$shots WALK_LANGUAGE=$language WALK_CAPTION=yes
WALK_CONFIG="$shots/config" WALK_HEARD="$shots/heard.raw"
(cd "$build/run" && XDG_CONFIG_HOME="$WALK_CONFIG" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WALK_HEARD" \
  exec env "${desktop[@]}" ./folianto "${options[@]}") >"$log" 2>&1 &
game=$!

# The walk's hands and eyes in the X server: xdotool types and clicks, and
# the window's pixels are read where it shows them.
win=""
fail() {
  echo "walk (scale $scale): $*"
  [ -n "$win" ] && "$probe" shot "$win" "$shots/failed.ppm" 2>/dev/null || true
  echo "walk: the pictures of this walk are kept in $shots"
  cat "$log"
  exit 1
}
point_at() { xdotool mousemove --sync "$1" "$2"; }
press_at() { xdotool mousemove --sync "$1" "$2" click 1; }
type_keys() { xdotool key --window "$win" "$1"; }
look() { "$probe" count "$win" "$@"; }
look_hash() { "$probe" hash "$win" "$@"; }
keep() { "$probe" shot "$win" "$1.ppm"; }
keep_ext() { echo ppm; }
game_caption() { xprop -id "$win" _FOLIANTO_CAPTION 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }

# The program's one window covers the screen; the game area lies in it.
for _ in $(seq 100); do
  win=$("$probe" list | awk -v w="$screen_w" -v h="$screen_h" '$2==0 && $3==0 && $4==w && $5==h {print $1}' | head -n1)
  [ -n "$win" ] && read_game_area "$win" && break
  sleep 0.1
done
[ -n "$win" ] || fail "no window covering the $screen_w x $screen_h screen"
read_game_area "$win" || fail "the window does not tell where the game area lies"
echo "walk: the game area lies at $AREA_X, $AREA_Y on the $screen_w x $screen_h screen, at scale $AREA_SCALE"
if [ "${scale#fit}" != "$scale" ]; then
  # As large as the screen allows, on a desktop scaled by 2 too: the same
  # share of the screen as on a 1920 x 1080 one.
  awk -v a="$AREA_SCALE" -v w="$screen_w" -v h="$screen_h" \
    'BEGIN {s = (w / 785 < h / 549) ? w / 785 : h / 549; exit !(a > s - 0.001 && a < s + 0.001)}' \
    || fail "the game area is at scale $AREA_SCALE, not as large as the $screen_w x $screen_h screen allows"
else
  awk -v a="$AREA_SCALE" -v n="$scale" 'BEGIN {exit !(a > n - 0.001 && a < n + 0.001)}' \
    || fail "started with --scale $scale, the game area is at scale $AREA_SCALE"
fi

walk_steps ende
