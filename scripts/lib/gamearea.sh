# Sourced by the scripts that drive the real game in an X server: where the
# game area lies on the screen and how to reach a point of it.
# read_game_area WINDOW: reads the game area's place and size in screen
# pixels from the property the game sets on its window, and sets AREA_X,
# AREA_Y (its top-left corner) and AREA_SCALE (screen pixels per pixel of
# the game's 785 x 549). Fails while the property is not there.
read_game_area() {
  local line
  line=$(xprop -id "$1" _FOLIANTO_GAME_AREA 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
  [ -n "$line" ] || return 1
  read -r AREA_X AREA_Y AREA_W AREA_H <<<"$line"
  AREA_SCALE=$(awk -v w="$AREA_W" 'BEGIN {print w / 785}')
}

# screen_x GX / screen_y GY: the screen pixel of the game's point GX or GY,
# rounded. span N: N pixels of the game in screen pixels, rounded.
screen_x() { awk -v a="$AREA_X" -v s="$AREA_SCALE" -v g="$1" 'BEGIN {printf "%d", a + g * s + 0.5}'; }
screen_y() { awk -v a="$AREA_Y" -v s="$AREA_SCALE" -v g="$1" 'BEGIN {printf "%d", a + g * s + 0.5}'; }
span() { awk -v s="$AREA_SCALE" -v n="$1" 'BEGIN {printf "%d", n * s + 0.5}'; }
# area N: N pixels of the game's area in screen pixels (a count of pixels
# grows with the square of the scale).
area() { awk -v s="$AREA_SCALE" -v n="$1" 'BEGIN {printf "%d", n * s * s + 0.5}'; }
# region GX GY GW GH: the screen rectangle "X Y W H" of that part of the game.
region_of() { echo "$(screen_x "$1") $(screen_y "$2") $(span "$3") $(span "$4")"; }
