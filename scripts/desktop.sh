#!/usr/bin/env bash
# The game on a desktop's own compositor, headless: mutter (GNOME's) or KWin
# (KDE's), with the game on Qt's Wayland platform or on X11 through the
# compositor's Xwayland (lib/desktop.sh). Input is real, injected through
# the compositor's own interface, and every picture is taken through it.
#   1. The smoke test: the game, started from another folder, shows one
#      window covering the screen, which the compositor knows by the desktop
#      entry's id (so the dock shows the game's icon and name); the menu
#      stands centred at the largest scale that fits, judged on the
#      compositor's picture; the game found its files.
#   2. The walk (lib/walk-steps.sh), every place worked out from where the
#      game area lies, ending with Alt+F4 and exit code 0.
# Its pictures stay in BUILD_DIR/desktop-COMPOSITOR-PLATFORM[-xSCALE].
# Usage: scripts/desktop.sh BUILD_DIR mutter|kwin wayland|xwayland [SCALE]
#   SCALE: KWin's output scale (2: a 3840 x 2160 screen at 200 %); default 1.
set -euo pipefail
source "$(dirname "$0")/lib/options.sh"
script_options "$0" "" "$@"
usage="usage: desktop.sh BUILD_DIR mutter|kwin wayland|xwayland [SCALE]"
build=$(cd "${1:?$usage}" && pwd)
compositor=${2:?$usage} platform=${3:?$usage} output_scale=${4:-1}
case "$compositor $platform" in
  "mutter wayland" | "mutter xwayland" | "kwin wayland" | "kwin xwayland") ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
[ "$output_scale" = 1 ] || [ "$compositor" = kwin ] || { echo "desktop: only KWin's output is scaled here" >&2; exit 2; }
picprobe="$build/tools/picprobe/picprobe"
DESKTOP_KWININPUT="$build/tools/kwininput/kwininput"
id=io.github.folianto.Folianto
what="$compositor on $platform"
shots="$build/desktop-$compositor-$platform"
[ "$output_scale" = 1 ] || { shots="$shots-x$output_scale"; what="$what at scale $output_scale"; }
log="$shots/game.log"
rm -rf "$shots"
mkdir -p "$shots"

source "$(dirname "$0")/lib/desktop.sh"
source "$(dirname "$0")/lib/gamearea.sh"
source "$(dirname "$0")/lib/menu-picture.sh"
source "$(dirname "$0")/lib/walk-steps.sh"
source "$(dirname "$0")/lib/xserver.sh"   # wait_for_game_exit
game="" scratch=$(mktemp -d)
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$game" ] && wait "$game" 2>/dev/null
  desktop_stop
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "desktop ($what): $*"
  desktop_picture "$shots/failed.png" 2>/dev/null || true
  echo "desktop: the pictures of this run are kept in $shots"
  cat "$log" 2>/dev/null || true
  exit 1
}

# The screen in device pixels: KWin's output at its scale holds scale times
# the logical pixels in each direction.
screen_w=$((1920 * output_scale)) screen_h=$((1080 * output_scale))
desktop_start "$compositor" "$platform" "$shots" 1920 1080 "$output_scale" || fail "the desktop did not start"
mkdir -p "$scratch/elsewhere"
# On mutter's Wayland the app id is known only to the compositor, which
# offers no list of its windows: it is read off the protocol, where the game
# hands it over (xdg_toplevel.set_app_id), and the rest of the protocol log
# is dropped.
spy=()
[ "$compositor $platform" = "mutter wayland" ] && spy=(env WAYLAND_DEBUG=client)
(cd "$scratch/elsewhere" && XDG_CONFIG_HOME="$scratch/config" exec "${spy[@]}" "$build/run/folianto") \
  > >(awk -v ids="$shots/app-id.log" '/set_app_id|set_title/ {print >ids; fflush(ids); next}
                                      /^\[[0-9 .]+\] / {next} {print; fflush()}' >"$log") 2>&1 &
game=$!

# The walk's hands and eyes: the compositor's input and its pictures, in
# device pixels; input goes in the compositor's logical pixels.
now="$shots/now.png"
logical() { awk -v v="$1" -v s="$output_scale" 'BEGIN {printf "%.2f", v / s}'; }
point_at() { desktop_input "move $(logical "$1") $(logical "$2")"; sleep 0.1; }
press_at() { point_at "$1" "$2"; desktop_input "button down" "button up"; }
key_code() {
  case $1 in
    shift) echo 42 ;; ctrl) echo 29 ;; alt) echo 56 ;; space) echo 57 ;; F4) echo 62 ;;
    Up) echo 103 ;; Left) echo 105 ;; Right) echo 106 ;; Down) echo 108 ;;
    *) fail "no key code for \"$1\"" ;;
  esac
}
type_keys() {
  local keys code down=() up=()
  IFS=+ read -r -a keys <<<"$1"
  for key in "${keys[@]}"; do
    code=$(key_code "$key")
    down+=("key $code down")
    up=("key $code up" "${up[@]}")
  done
  desktop_input "${down[@]}" "${up[@]}"
}
look() { desktop_picture "$now" && "$picprobe" count "$now" "$@"; }
look_hash() { desktop_picture "$now" && "$picprobe" hash "$now" "$@"; }
keep() { desktop_picture "$1.png"; }
keep_ext() { echo png; }
x_window=""
game_caption() { xprop -id "$x_window" _FOLIANTO_CAPTION 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }

# 1. The smoke test. The title plays for some 17 s; then the menu shows.
fitted_area "$screen_w" "$screen_h"
menu_shows() { kill -0 "$game" 2>/dev/null && desktop_picture "$now" && menu_centred "$now" >/dev/null; }
desktop_wait_for 400 menu_shows || fail "no menu centred on the screen after 40 s: $(menu_centred "$now")"
cp "$now" "$shots/00-menu.png"
echo "desktop ($what): the menu shows centred at scale $AREA_SCALE"

# One window, covering the screen, known by the desktop entry's id.
if [ "$compositor" = kwin ]; then
  windows=$(desktop_windows)
  [ "$(wc -l <<<"$windows")" -eq 1 ] || fail "KWin manages $(wc -l <<<"$windows") windows, not one: $windows"
  read -r desktop_file class full x y w h <<<"$windows"
  [ "$desktop_file" = "$id" ] || fail "KWin knows the window by \"$desktop_file\" (class $class), not by $id"
  [ "$full $x $y $w $h" = "true 0 0 1920 1080" ] || fail "the window is not full screen: $windows"
  echo "desktop ($what): KWin shows one full-screen window, known by the desktop entry $id"
elif [ "$platform" = xwayland ]; then
  clients=$(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' || true)
  [ "$(wc -w <<<"$clients")" -eq 1 ] || fail "mutter manages $(wc -w <<<"$clients") X windows, not one"
  x_window=$clients
  geometry=$(xwininfo -id "$x_window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                             /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
  [ "$geometry" = "0 0 1920 1080" ] || fail "the window mutter manages lies at $geometry, not over the screen"
  # GNOME finds an X window's desktop entry by the id the window names
  # itself, or else by its class (the entry's StartupWMClass): both must lead
  # to the entry.
  app_id=$(xprop -id "$x_window" _GTK_APPLICATION_ID 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
  class=$(xprop -id "$x_window" WM_CLASS | sed -n 's/^[^=]*= "\([^"]*\)".*/\1/p')
  startup_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../packaging/$id.desktop")
  [ "$app_id" = "$id" ] || fail "the window names itself \"$app_id\", not $id"
  [ "$class" = "$startup_class" ] || fail "the window's class is \"$class\", not the desktop entry's $startup_class"
  echo "desktop ($what): mutter manages one window over the screen, named $id, class \"$class\""
else
  desktop_wait_for 50 test -s "$shots/app-id.log" || fail "the game handed mutter no app id"
  grep -q "set_app_id(\"$id\")" "$shots/app-id.log" || fail "the game handed mutter the app id $(cat "$shots/app-id.log")"
  echo "desktop ($what): mutter took the app id $id for the game's window"
fi
grep -E "sound file (missing|unreadable)|picture (missing|unreadable)" "$log" && fail "the game missed its files"

# 2. The walk, in German, ending with Alt+F4.
if [ "$platform" = xwayland ]; then
  [ -n "$x_window" ] || x_window=$(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' | head -n1)
  read_game_area "$x_window" || fail "the window does not tell where the game area lies"
  WALK_CAPTION=yes
else
  WALK_CAPTION=no
fi
WALK_WHAT=$what WALK_SHOTS=$shots WALK_LANGUAGE=de WALK_CONFIG="$scratch/config" WALK_HEARD=/dev/null
walk_steps alt-f4
