# Sourced by the scripts that judge the game on a picture of the whole screen
# (a compositor's screenshot), where no window property says where the game
# area lies.
# fitted_area WIDTH HEIGHT: sets AREA_X, AREA_Y and AREA_SCALE (see
# lib/gamearea.sh) to where the game, fitted to a screen of that many pixels
# as it is by default, lies: 785 x 549 at the largest scale that fits, in
# the middle, at a whole pixel of the game's own (as the game places it).
fitted_area() {
  read -r AREA_SCALE AREA_X AREA_Y <<<"$(awk -v w="$1" -v h="$2" 'BEGIN {
    s = (w / 785 < h / 549) ? w / 785 : h / 549
    printf "%.9f %.6f %.6f", s, int((w / s - 785) / 2 + 0.5) * s, int((h / s - 549) / 2 + 0.5) * s }')"
}
# menu_centred PICTURE: whether the picture shows the menu where the fitted
# area puts it: "Spielen" in blue at (160, 200) of the game, 83 x 24, and
# the backdrop beside the game, black with white dots and no part of the
# game. Says what it saw instead on stdout when not. Needs $picprobe.
menu_centred() {
  local picture=$1 w h px py pw ph blue bx by bw bh margin side dots black
  read -r w h <<<"$("$picprobe" size "$picture")"
  read -r px py pw ph <<<"$(awk -v s="$AREA_SCALE" -v l="$AREA_X" -v t="$AREA_Y" 'BEGIN {
    printf "%d %d %d %d", l + 160 * s - s, t + 200 * s - s, 83 * s + 2 * s, 24 * s + 2 * s }')"
  blue=$("$picprobe" box "$picture" 0 0 "$w" "$h" 0000ff 0)
  [ "$blue" != none ] || { echo "no menu: nothing blue on the screen"; return 1; }
  read -r bx by bw bh <<<"$blue"
  awk -v bx="$bx" -v by="$by" -v bw="$bw" -v bh="$bh" -v px="$px" -v py="$py" -v pw="$pw" -v ph="$ph" \
    'BEGIN {exit !(bx >= px && by >= py && bx + bw <= px + pw && by + bh <= py + ph && bw > pw / 2)}' \
    || { echo "\"Spielen\" stands at $bx,$by ($bw x $bh), not in $px,$py ($pw x $ph) where the centred game puts it"; return 1; }
  margin=$(awk -v l="$AREA_X" 'BEGIN {printf "%d", l - 2}')
  for side in 0 $((w - margin)); do
    dots=$("$picprobe" count "$picture" "$side" 0 "$margin" "$h" ffffff 0)
    black=$("$picprobe" count "$picture" "$side" 0 "$margin" "$h" 000000 0)
    [ "$dots" -gt 20 ] && [ $((black + dots)) -gt $((margin * h * 9 / 10)) ] \
      || { echo "the backdrop beside the game (from x $side, $margin wide) shows $black black and $dots white pixels"; return 1; }
  done
}
