#!/usr/bin/env bash
# The game on Wayland: in a Wayland compositor of our own (weston, headless,
# drawing with pixman), on Qt's Wayland platform.
#   1. The real game, started from another folder, shows the menu centred on
#      the screen at the largest scale that fits: judged on the compositor's
#      screenshots (weston-screenshooter), where "Spielen" must stand where
#      the centred game area puts it, with the backdrop's dots beside it.
#   2. Keys cannot be typed into weston from outside, so the game is then
#      played through its own test seam on the same compositor: the whole
#      suite of headless tests, run on the Wayland platform instead of the
#      offscreen one (real Wayland windows, input through Qt's event path).
# Its pictures stay in BUILD_DIR/wayland.
# Usage: scripts/smoke-wayland.sh BUILD_DIR [PROGRAM]
set -euo pipefail
source "$(dirname "$0")/lib/options.sh"
script_options "$0" "" "$@"
build=$(cd "${1:?usage: smoke-wayland.sh BUILD_DIR [PROGRAM]}" && pwd)
program=$(readlink -f "${2:-$build/run/folianto}")
picprobe="$build/tools/picprobe/picprobe"
screen_w=1920 screen_h=1080
shots="$build/wayland"
log="$shots/game.log"
rm -rf "$shots"
mkdir -p "$shots"

runtime=$(mktemp -d)
scratch=$(mktemp -d)
chmod 700 "$runtime"
compositor="" game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$runtime" "$scratch"
}
trap cleanup EXIT
fail() { echo "wayland: $*"; echo "wayland: its pictures are kept in $shots"; cat "$log" 2>/dev/null || true; exit 1; }

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=folianto-smoke QT_QPA_PLATFORM=wayland
unset DISPLAY
# --debug lets weston-screenshooter take pictures.
weston --backend=headless-backend.so --use-pixman --width=$screen_w --height=$screen_h \
  --socket=$WAYLAND_DISPLAY --idle-time=0 --debug >"$shots/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do [ -S "$runtime/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || { cat "$shots/weston.log"; fail "weston did not start"; }

(cd "$scratch" && exec "$program") >"$log" 2>&1 &
game=$!

source "$(dirname "$0")/lib/menu-picture.sh"
fitted_area $screen_w $screen_h

# The title plays for some 17 s; a picture a second until the menu shows.
shot=""
for i in $(seq 40); do
  kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
  (cd "$shots" && weston-screenshooter >/dev/null 2>&1) || true
  latest=$(ls -t "$shots"/wayland-screenshot-*.png 2>/dev/null | head -n1 || true)
  if [ -n "$latest" ]; then
    mv "$latest" "$shots/$(printf '%02d' "$i").png"
    shot="$shots/$(printf '%02d' "$i").png"
    [ "$("$picprobe" count "$shot" 0 0 $screen_w $screen_h 0000ff 0)" -gt 400 ] && break
  fi
  sleep 1
done
[ -n "$shot" ] || fail "weston-screenshooter took no picture"
[ "$("$picprobe" size "$shot")" = "$screen_w $screen_h" ] || fail "the picture is not of the whole screen"
judged=$(menu_centred "$shot") || fail "$judged"
echo "wayland: the menu shows centred at scale $AREA_SCALE ($(basename "$shot"))"
grep -E "sound file (missing|unreadable)|picture (missing|unreadable)" "$log" && fail "the game missed its files"
kill "$game"
wait "$game" 2>/dev/null || true
game=""

# Qt's Wayland text input, in Qt 6.4, needs a seat; this compositor has no
# keyboard or mouse, so the tests use no input method. The suite makes and
# takes down hundreds of windows: each must go without an abort in
# libwayland (the game holds the compositor's events while a window goes,
# platform/services/WaylandEventsHeld), and any failed test, hang or abort
# fails the run.
QT_IM_MODULE=none timeout 600 "$build/tests/folianto_tests" --gtest_brief=1 >"$shots/tests.log" 2>&1 \
  || { tail -n 60 "$shots/tests.log"; fail "the tests failed on the Wayland platform"; }
tail -n 1 "$shots/tests.log"
echo "wayland: the suite passed on the Wayland platform"
