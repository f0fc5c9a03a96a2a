#!/usr/bin/env bash
# A walk through the game in a real window, as a player takes it, driven with
# xdotool in an X server of its own (Xvfb). Each step is checked on the
# screen by what only that step shows:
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
#          a number N: started with --scale N on a screen of 1280N x 1024N.
#   LANG:  the game's language, "de" (the original, default) or "en".
set -euo pipefail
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
game=""
trap stop_game_and_xserver EXIT
if [ "$scale" = fit ]; then
  screen_w=1920 screen_h=1080 options=()
else
  screen_w=$(awk -v n="$scale" 'BEGIN {printf "%d", 1280 * n}')
  screen_h=$(awk -v n="$scale" 'BEGIN {printf "%d", 1024 * n}')
  options=(--scale "$scale")
fi
options+=(--lang "$language")
start_xserver "$probe" "$screen_w" "$screen_h" || { echo "walk: could not start an X server"; exit 1; }

config="$shots/config" heard="$shots/heard.raw"
(cd "$build/run" && XDG_CONFIG_HOME="$config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$heard" \
  exec ./folianto "${options[@]}") >"$log" 2>&1 &
game=$!

step=0 win=""
fail() {
  echo "walk (scale $scale): $*"
  [ -n "$win" ] && "$probe" shot "$win" "$shots/failed.ppm" 2>/dev/null || true
  echo "walk: the pictures of this walk are kept in $shots"
  cat "$log"
  exit 1
}
shot() { step=$((step + 1)); "$probe" shot "$win" "$(printf '%s/%02d-%s.ppm' "$shots" "$step" "$1")"; }
# Places and sizes are given in the game's own pixels.
click() { xdotool mousemove --sync "$(screen_x "$1")" "$(screen_y "$2")" click 1; }
count() { "$probe" count "$win" $(region_of "$1" "$2" "$3" "$4") "$5" "${6:-40}"; }
region() { "$probe" hash "$win" $(region_of "$1" "$2" "$3" "$4"); }
caption() { xprop -id "$win" _FOLIANTO_CAPTION 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }
# wait_for SECONDS WHAT COMMAND...: until COMMAND succeeds.
wait_for() {
  local seconds=$1 what=$2; shift 2
  for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
  fail "no $what after $seconds s"
}
# reads WHAT GX GY GW GH WORD...: each WORD (a whole word, or words) is read
# off that part of the game on the screen now.
reads() {
  local what=$1 x=$2 y=$3 w=$4 h=$5 text; shift 5
  local picture="$shots/read-$what.ppm" letters="$shots/read-$what.png"
  "$probe" shot "$win" "$picture"
  # Letters about 30 pixels high read best.
  "$picprobe" letters "$picture" $(region_of "$x" "$y" "$w" "$h") \
    "$(awk -v s="$AREA_SCALE" 'BEGIN {printf "%.2f", 3 / s}')" "$letters"
  text=$(tesseract "$letters" stdout --psm 6 2>/dev/null | tr -s ' \n' ' ')
  for word in "$@"; do
    grep -qiw -- "$word" <<<"$text" || fail "\"$word\" is not read on $what; read: $text"
  done
  echo "walk: read on $what: $*"
}
# loudest_since BYTES: the loudest sample the game has played since the
# output held that many bytes (0 to 1).
loudest_since() {
  tail -c +$(($1 / 4 * 4 + 1)) "$heard" | sox -t raw -r 22050 -e signed -b 16 -c 2 - -n stat 2>&1 |
    awk '/Maximum amplitude/ {print $3}'
}
# heard_resting_on X Y: the loudest the game plays (0 to 1) in the two
# seconds the pointer rests at X, Y of the game.
heard_resting_on() {
  local before
  before=$(stat -c %s "$heard")
  xdotool mousemove --sync "$(screen_x "$1")" "$(screen_y "$2")"
  sleep 2
  loudest_since "$before"
}
# more_than N ... / at_most N ...: the count of the rest of the line against
# N pixels of the game.
more_than() { [ "$(count "${@:2}")" -gt "$(area "$1")" ]; }
at_most() { [ "$(count "${@:2}")" -le "$(area "$1")" ]; }

# The program's one window covers the screen; the game area lies in it.
for _ in $(seq 100); do
  win=$("$probe" list | awk -v w="$screen_w" -v h="$screen_h" '$2==0 && $3==0 && $4==w && $5==h {print $1}' | head -n1)
  [ -n "$win" ] && read_game_area "$win" && break
  sleep 0.1
done
[ -n "$win" ] || fail "no window covering the $screen_w x $screen_h screen"
read_game_area "$win" || fail "the window does not tell where the game area lies"
echo "walk: the game area lies at $AREA_X, $AREA_Y on the $screen_w x $screen_h screen, at scale $AREA_SCALE"
if [ "$scale" != fit ]; then
  awk -v a="$AREA_SCALE" -v n="$scale" 'BEGIN {exit !(a > n - 0.001 && a < n + 0.001)}' \
    || fail "started with --scale $scale, the game area is at scale $AREA_SCALE"
fi

blue=0000ff yellow=ffff00 olive=c6c600 page=fed9af terminal=efefef bar=efefef dot=302820
# The menu: its first entry "Spielen" in blue at (160, 200).
wait_for 30 "menu" more_than 40 160 200 83 24 $blue
shot menu
echo "walk: the menu"
[ "$language" = en ] && reads menu 150 185 160 170 Play Help Quit Easy Normal Hard

click 182 232   # "Hilfe"
wait_for 5 "help screen" more_than 20000 200 100 200 200 $yellow
shot help
[ "$language" = en ] && reads help 190 40 430 200 back Controls "This is Pello"
click 406 56    # "zurück"
wait_for 5 "menu again" at_most 100 200 100 200 200 $yellow
echo "walk: the help screen and back"

if [ "$language" != de ]; then
  cream=fffad7
  click 716 406   # the gear
  wait_for 5 "settings page" more_than 150000 184 40 457 449 $cream 8
  shot settings
  reads settings 190 40 440 160 Settings Language "Read aloud"
  click 208 187   # "Read aloud"
  wait_for 5 "reading aloud saved" grep -q '"readAloud": *true' "$config/folianto/settings.json"
  click 400 459   # "back"
  wait_for 5 "menu after the settings" at_most 100 184 40 457 449 $cream 8
  echo "walk: reading aloud turned on, on the settings page, and saved"
  sleep 0.5
  loud=$(heard_resting_on 182 232)   # "Help"
  awk -v l="${loud:-0}" 'BEGIN {exit !(l > 0.2)}' \
    || fail "nothing heard with the pointer resting on \"Help\" (loudest ${loud:-none})"
  echo "walk: \"Help\" is heard when the pointer rests on it (loudest $loud)"
fi

# The difficulty buttons: the chosen one shows a dark dot.
chosen() { more_than 8 160 "$1" 17 17 $dot 50; }
click 175 338   # "Schwer"
wait_for 5 "\"Schwer\" chosen" chosen 330
chosen 314 && fail "\"Normal\" still chosen after \"Schwer\""
shot difficulty
click 200 212   # "Spielen"
wait_for 10 "library" more_than 100000 0 0 785 470 $yellow
wait_for 5 "control bar" more_than 30000 0 480 785 69 $bar 4
shot play
echo "walk: a game at \"Schwer\", with the control bar"

# A search computer's terminal, opened by Ctrl, is switched off with "Aus".
terminal_open() { more_than 50000 24 36 740 300 $terminal 4; }
switch_off_terminal() {
  shot terminal
  click 157 460   # "Aus"
  wait_for 5 "terminal switched off" at_most 1000 24 36 740 300 $terminal 4
  echo "walk: Ctrl switched on a search computer; switched it off"
}

# Up the library with the arrow keys, Ctrl now and then, until Pello
# stands at a shelf (the game's caption says "Kontakt"); then along the
# library the other way. At a search computer alone Pello turns; at a shelf
# beside one the terminal may open too, and is switched off.
before=$(region 0 0 785 470)
touched=""
for direction in Up Left Right Down; do
  for _ in $(seq 30); do
    xdotool key --window "$win" shift+$direction
    sleep 0.25
    xdotool key --window "$win" ctrl
    sleep 0.1
    if [ "$(caption)" = "Kontakt" ]; then
      for _ in $(seq 5); do terminal_open && { switch_off_terminal; break; }; sleep 0.1; done
      touched=$direction
      break 2
    fi
    terminal_open && { switch_off_terminal; continue 2; }
  done
done
xdotool key --window "$win" space
[ -n "$touched" ] || fail "Pello touched no shelf"
[ "$(region 0 0 785 470)" != "$before" ] || fail "the view did not follow Pello"
shot shelf
echo "walk: walked $touched to a shelf and looked into it with Ctrl"

click 163 513   # the red book
# Open, both pages show, and the twelve wanted covers stand on them: each in
# its slot (from (113, 186), 53 and 74 apart) on the left page, or 290 to the
# right on the right page once Pello has found it (the walk may find one with
# Ctrl). Of the two blocks of slots, one block's worth of page shows, and
# hardly more. (While the book opens, pages turn where the covers come.)
covers_shown() {
  more_than 150000 60 60 660 380 $page 24 &&
    [ $(($(count 113 186 212 222 $page 24) + $(count 403 186 212 222 $page 24))) -lt "$(area $((212 * 222 + 2000)))" ]
}
wait_for 6 "open book with its covers" covers_shown
shot book
if [ "$language" != de ]; then
  # The first wanted book's cover stands in its slot, or on the right page
  # once found: resting on it reads its title.
  loud=0
  for x in 139 429; do
    loud=$(heard_resting_on "$x" 223)
    awk -v l="${loud:-0}" 'BEGIN {exit !(l > 0.2)}' && break
  done
  awk -v l="${loud:-0}" 'BEGIN {exit !(l > 0.2)}' \
    || fail "no title heard with the pointer resting on the first cover (loudest ${loud:-none})"
  echo "walk: a cover's title is heard when the pointer rests on it (loudest $loud)"
fi
click 163 513
wait_for 6 "closed book" at_most 1000 60 60 660 380 $page 24
echo "walk: the red book opened, with its covers, and closed"

click 546 514   # the minimap
wait_for 5 "library map" more_than 100000 20 20 740 430 $olive 8
# The shelves stand on the map in their grey frames.
[ "$(count 20 20 740 430 a5a5ac 16)" -gt "$(area 800)" ] || fail "no shelves on the library map"
shot map
click 546 514
wait_for 5 "library again" at_most 100 20 20 740 430 $olive 8
echo "walk: the map opened, with its shelves, and closed"

click 748 513   # the door
if [ "$language" = de ]; then
  # "Neues Spiel" is longer than "Spielen": blue right of where "Spielen" ends.
  wait_for 10 "menu with \"Neues Spiel\"" more_than 20 245 200 40 24 $blue
else
  wait_for 10 "menu" at_most 30000 0 0 785 470 $yellow
  sleep 0.5
  reads menu-after-the-door 150 185 160 45 "New game"
fi
shot new-game
echo "walk: the door back to the menu with \"Neues Spiel\""

click 180 256   # "Ende"
wait_for_game_exit 100
[ "$game_rc" = running ] && fail "the game did not end on \"Ende\""
[ "$game_rc" -eq 0 ] || fail "the game ended with code $game_rc"
echo "walk: \"Ende\" ended the game with code 0 (scale $scale)"
