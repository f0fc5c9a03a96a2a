#!/usr/bin/env bash
# A walk through the game in a real window, as a player takes it, driven with
# xdotool in an X server of its own (Xvfb). Each step is checked on the
# screen by the colours of a part of the window:
#   the menu; "Hilfe" and back with "zurück"; "Schwer" and "Spielen"; walking
#   with the arrow keys until Ctrl touches a shelf; the red book opened and
#   closed; the map opened and closed; the door back to the menu, which reads
#   "Neues Spiel"; "Ende", and the game's exit code 0.
# The game is started as the README's play command starts it. A picture of
# the window is kept after every step (BUILD_DIR/walk-xSCALE/*.ppm); they stay
# there when a step fails.
# Usage: scripts/walk.sh BUILD_DIR [SCALE]   (SCALE: 1, or 2 for a HiDPI screen)
set -euo pipefail
build=$(cd "${1:?usage: walk.sh BUILD_DIR [SCALE]}" && pwd)
scale=${2:-1}
probe="$build/tools/xprobe/xprobe"
shots="$build/walk-x$scale"
log="$shots/game.log"
rm -rf "$shots"
mkdir -p "$shots"

source "$(dirname "$0")/lib/xserver.sh"
game=""
trap stop_game_and_xserver EXIT
start_xserver "$probe" $((1280 * scale)) $((1024 * scale)) || { echo "walk: could not start an X server"; exit 1; }

export QT_SCALE_FACTOR=$scale
(cd "$build/run" && exec ./folianto) >"$log" 2>&1 &
game=$!

step=0
fail() {
  echo "walk (scale $scale): $*"
  "$probe" shot "$win" "$shots/failed.ppm" 2>/dev/null || true
  echo "walk: the pictures of this walk are kept in $shots"
  cat "$log"
  exit 1
}
shot() { step=$((step + 1)); "$probe" shot "$win" "$(printf '%s/%02d-%s.ppm' "$shots" "$step" "$1")"; }
# Window coordinates are given as at scale 1.
click() { xdotool mousemove --sync $((wx + $1 * scale)) $((wy + $2 * scale)) click 1; }
count() { "$probe" count "$win" $(($1 * scale)) $(($2 * scale)) $(($3 * scale)) $(($4 * scale)) "$5" "${6:-40}"; }
region() { "$probe" hash "$win" $(($1 * scale)) $(($2 * scale)) $(($3 * scale)) $(($4 * scale)); }
caption() { xprop -id "$win" _FOLIANTO_CAPTION 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }
# wait_for SECONDS WHAT COMMAND...: until COMMAND succeeds.
wait_for() {
  local seconds=$1 what=$2; shift 2
  for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
  fail "no $what after $seconds s"
}
more_than() { [ "$(count "${@:2}")" -gt "$1" ]; }
at_most() { [ "$(count "${@:2}")" -le "$1" ]; }

# The game window: 785 x 549 (times the scale), centred.
win=""
for _ in $(seq 100); do
  win=$("$probe" list | awk -v w=$((785 * scale)) -v h=$((549 * scale)) '$4==w && $5==h {print $1}' | head -n1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || fail "no game window of $((785 * scale)) x $((549 * scale))"
read -r wx wy < <("$probe" list | awk -v id="$win" '$1==id {print $2, $3}')

blue=0000ff yellow=ffff00 olive=c6c600 page=fed9af terminal=efefef
# The menu: its first entry "Spielen" in blue at (160, 200).
wait_for 30 "menu" more_than 40 160 200 83 24 $blue
shot menu
echo "walk: the menu"

click 182 232   # "Hilfe"
wait_for 5 "help screen" more_than 20000 200 100 200 200 $yellow
shot help
click 406 56    # "zurück"
wait_for 5 "menu again" at_most 100 200 100 200 200 $yellow
echo "walk: the help screen and back"

click 175 338   # "Schwer"
click 200 212   # "Spielen"
wait_for 10 "library" more_than 100000 0 0 785 470 $yellow
shot play
echo "walk: a game at \"Schwer\""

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
wait_for 6 "open book" more_than 50000 60 60 660 380 $page 24
shot book
click 163 513
wait_for 6 "closed book" at_most 1000 60 60 660 380 $page 24
echo "walk: the red book opened and closed"

click 546 514   # the minimap
wait_for 5 "library map" more_than 100000 20 20 740 430 $olive 8
shot map
click 546 514
wait_for 5 "library again" at_most 100 20 20 740 430 $olive 8
echo "walk: the map opened and closed"

click 748 513   # the door
# "Neues Spiel" is longer than "Spielen": blue right of where "Spielen" ends.
wait_for 10 "menu with \"Neues Spiel\"" more_than 20 245 200 40 24 $blue
shot new-game
echo "walk: the door back to the menu with \"Neues Spiel\""

click 180 256   # "Ende"
wait_for_game_exit 100
[ "$game_rc" = running ] && fail "the game did not end on \"Ende\""
[ "$game_rc" -eq 0 ] || fail "the game ended with code $game_rc"
echo "walk: \"Ende\" ended the game with code 0 (scale $scale)"
