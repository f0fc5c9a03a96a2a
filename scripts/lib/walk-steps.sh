# Sourced by the walks through the game (scripts/walk.sh in an X server of
# its own, scripts/desktop.sh on a desktop's compositor): the walk's steps,
# each checked on the screen by what only that step shows, as a player
# takes them. Places and sizes are given in the game's own pixels and worked
# out from where the game area lies (AREA_X, AREA_Y, AREA_SCALE, see
# lib/gamearea.sh); counts of pixels grow with the square of the scale.
#
# The caller sets WALK_WHAT (for messages), WALK_SHOTS (the folder of its
# pictures), WALK_LANGUAGE, WALK_HEARD (what SDL's disk driver writes, for
# another language than the original) and WALK_CONFIG (the game's settings
# folder), WALK_CAPTION ("no" where the platform gives no way to read the
# game window's caption), and supplies, in screen pixels:
#   point_at SX SY         the pointer there
#   press_at SX SY         the pointer there, and a left click
#   type_keys SPEC         a key with the modifiers held for it, as xdotool
#                          names them: "shift+Up", "ctrl", "space", "alt+F4"
#   look X Y W H RRGGBB T  how many pixels of that part of the screen lie
#                          within T of the colour now
#   look_hash X Y W H      a hash of that part of the screen now
#   keep FILE              the screen now, into FILE (its name without extension)
#   keep_ext               that extension ("ppm", "png")
#   game_caption           the game window's caption
#   fail MESSAGE           reports, keeps what it can and exits non-zero
# walk_steps ENDING then walks from the menu to ENDING: "ende" (the menu's
# "Ende", exit code 0) or "alt-f4" (Alt+F4, exit code 0); the caller's
# wait_for_game_exit (lib/xserver.sh) tells how the game ended.

step=0
shot() { step=$((step + 1)); keep "$(printf '%s/%02d-%s' "$WALK_SHOTS" "$step" "$1")"; }
click() { press_at "$(screen_x "$1")" "$(screen_y "$2")"; }
count() { look $(region_of "$1" "$2" "$3" "$4") "$5" "${6:-40}"; }
region() { look_hash $(region_of "$1" "$2" "$3" "$4"); }
# wait_for SECONDS WHAT COMMAND...: until COMMAND succeeds, asked ten times
# a second (or as often as a picture can be taken) for SECONDS seconds.
wait_for() {
  local seconds=$1 what=$2; shift 2
  for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
  fail "no $what after $seconds s"
}
# reads WHAT GX GY GW GH WORD...: each WORD (a whole word, or words) is read
# off that part of the game on the screen now.
reads() {
  local what=$1 x=$2 y=$3 w=$4 h=$5 text; shift 5
  local picture="$WALK_SHOTS/read-$what" letters="$WALK_SHOTS/read-$what.png"
  keep "$picture"
  # Letters about 30 pixels high read best.
  "$picprobe" letters "$picture.$(keep_ext)" $(region_of "$x" "$y" "$w" "$h") \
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
  tail -c +$(($1 / 4 * 4 + 1)) "$WALK_HEARD" | sox -t raw -r 22050 -e signed -b 16 -c 2 - -n stat 2>&1 |
    awk '/Maximum amplitude/ {print $3}'
}
# heard_resting_on X Y: the loudest the game plays (0 to 1) in the two
# seconds the pointer rests at X, Y of the game.
heard_resting_on() {
  local before
  before=$(stat -c %s "$WALK_HEARD")
  point_at "$(screen_x "$1")" "$(screen_y "$2")"
  sleep 2
  loudest_since "$before"
}
loud() { awk -v l="${1:-0}" 'BEGIN {exit !(l > 0.2)}'; }
# more_than N ... / at_most N ...: the count of the rest of the line against
# N pixels of the game.
more_than() { [ "$(count "${@:2}")" -gt "$(area "$1")" ]; }
at_most() { [ "$(count "${@:2}")" -le "$(area "$1")" ]; }

blue=0000ff yellow=ffff00 olive=c6c600 page=fed9af terminal=efefef bar=efefef dot=302820 cream=fffad7

walk_menu_and_help() {
  # The menu: its first entry "Spielen" in blue at (160, 200).
  wait_for 30 "menu" more_than 40 160 200 83 24 $blue
  shot menu
  echo "walk: the menu"
  [ "$WALK_LANGUAGE" = en ] && reads menu 150 185 160 170 Play Help Quit Easy Normal Hard

  click 182 232   # "Hilfe"
  wait_for 5 "help screen" more_than 20000 200 100 200 200 $yellow
  shot help
  [ "$WALK_LANGUAGE" = en ] && reads help 190 40 430 200 Back "How to play" "This is Pello"
  click 406 56    # "zurück"
  wait_for 5 "menu again" at_most 100 200 100 200 200 $yellow
  echo "walk: the help screen and back"
}

walk_settings_and_reading_aloud() {
  click 716 406   # the gear
  wait_for 5 "settings page" more_than 150000 184 40 457 449 $cream 8
  shot settings
  # The heading and the languages' heading above the languages' grid, the
  # box for reading aloud below it.
  reads settings 190 40 440 66 Settings Language
  reads settings-reading 190 236 320 34 "Read aloud"
  click 207 253   # "Read aloud"
  wait_for 5 "reading aloud saved" grep -q '"readAloud": *true' "$WALK_CONFIG/folianto/settings.json"
  click 400 459   # "back"
  wait_for 5 "menu after the settings" at_most 100 184 40 457 449 $cream 8
  echo "walk: reading aloud turned on, on the settings page, and saved"
  sleep 0.5
  local loudest
  loudest=$(heard_resting_on 182 232)   # "Help"
  loud "$loudest" || fail "nothing heard with the pointer resting on \"Help\" (loudest ${loudest:-none})"
  echo "walk: \"Help\" is heard when the pointer rests on it (loudest $loudest)"
}

walk_into_a_game() {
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
}

# A few steps up the library without Ctrl (nothing opens over it): the
# game paints again only what changes, and what the screen then shows is the
# library drawn whole, each pixel of the game one even block of the screen's
# (a row or column of screen pixels that a repaint left behind is not).
walk_drawn_whole() {
  local step off
  for step in 1 2 3 4; do
    type_keys shift+Up
    sleep 0.4
    keep "$WALK_SHOTS/whole-$step"
    off=$("$picprobe" uneven "$WALK_SHOTS/whole-$step.$(keep_ext)" "$AREA_X" "$AREA_Y" "$AREA_SCALE" 0 0 785 470)
    [ "$off" -eq 0 ] || fail "the library is not drawn whole on the screen: $off screen pixels differ from the game pixel they lie in (whole-$step.$(keep_ext))"
  done
  echo "walk: walking, the library is drawn whole on the screen (every pixel of the game one even block)"
}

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
# beside one the terminal may open too, and is switched off. Where the
# caption cannot be read (Qt's Wayland platform: a window there has no
# property a test could read), Pello walks up the library, Ctrl now and then,
# and the view must follow him.
walk_to_a_shelf() {
  local before touched="" direction
  before=$(region 0 0 785 470)
  if [ "$WALK_CAPTION" = no ]; then
    for _ in $(seq 12); do
      type_keys shift+Up
      sleep 0.25
      type_keys ctrl
      sleep 0.1
      terminal_open && switch_off_terminal
    done
    type_keys space
    [ "$(region 0 0 785 470)" != "$before" ] || fail "the view did not follow Pello"
    shot walked
    echo "walk: walked up the library, Ctrl on the way, the view following Pello (no caption to tell a shelf here)"
    return
  fi
  for direction in Up Left Right Down; do
    for _ in $(seq 30); do
      type_keys shift+$direction
      sleep 0.25
      type_keys ctrl
      sleep 0.1
      if [ "$(game_caption)" = "Kontakt" ]; then
        for _ in $(seq 5); do terminal_open && { switch_off_terminal; break; }; sleep 0.1; done
        touched=$direction
        break 2
      fi
      terminal_open && { switch_off_terminal; continue 2; }
    done
  done
  type_keys space
  [ -n "$touched" ] || fail "Pello touched no shelf"
  [ "$(region 0 0 785 470)" != "$before" ] || fail "the view did not follow Pello"
  shot shelf
  echo "walk: walked $touched to a shelf and looked into it with Ctrl"
}

walk_book_and_map() {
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
  if [ "$WALK_LANGUAGE" != de ]; then
    # The first wanted book's cover stands in its slot, or on the right page
    # once found: resting on it reads its title.
    local loudest=0 x
    for x in 139 429; do
      loudest=$(heard_resting_on "$x" 223)
      loud "$loudest" && break
    done
    loud "$loudest" || fail "no title heard with the pointer resting on the first cover (loudest ${loudest:-none})"
    echo "walk: a cover's title is heard when the pointer rests on it (loudest $loudest)"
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
}

walk_door() {
  click 748 513   # the door
  if [ "$WALK_LANGUAGE" = de ]; then
    # "Neues Spiel" is longer than "Spielen": blue right of where "Spielen" ends.
    wait_for 10 "menu with \"Neues Spiel\"" more_than 20 245 200 40 24 $blue
  else
    wait_for 10 "menu" at_most 30000 0 0 785 470 $yellow
    sleep 0.5
    reads menu-after-the-door 150 185 160 45 "New game"
  fi
  shot new-game
  echo "walk: the door back to the menu with \"Neues Spiel\""
}

walk_steps() {
  local ending=$1
  walk_menu_and_help
  [ "$WALK_LANGUAGE" != de ] && walk_settings_and_reading_aloud
  walk_into_a_game
  walk_drawn_whole
  walk_to_a_shelf
  walk_book_and_map
  walk_door
  if [ "$ending" = ende ]; then
    click 180 256   # "Ende"
  else
    type_keys alt+F4
  fi
  wait_for_game_exit 100
  [ "$game_rc" = running ] && fail "the game did not end on $ending"
  [ "$game_rc" -eq 0 ] || fail "the game ended with code $game_rc on $ending"
  echo "walk: $ending ended the game with code 0 ($WALK_WHAT)"
}
