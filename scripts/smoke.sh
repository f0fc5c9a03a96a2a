#!/usr/bin/env bash
# Starts the game in a real X server (Xvfb), with or without a window
# manager, and checks, as a player would see it, that it shows one window
# covering the whole screen with the game area in its middle, at the largest
# scale that fits; that the desktop sees one program "Folianto" with its
# icon; that it finds its pictures and sounds although it is started from
# another folder; and that it ends, with exit code 0, on Alt+F4.
# Usage: scripts/smoke.sh BUILD_DIR [PROGRAM] [--window-manager openbox]
#   PROGRAM: what to start (default: the built game in BUILD_DIR/run); it is
#   started from an empty scratch folder.
set -euo pipefail
source "$(dirname "$0")/lib/options.sh"
script_options "$0" "--window-manager" "$@"
build=$(cd "${1:?usage: smoke.sh BUILD_DIR [PROGRAM] [--window-manager openbox]}" && pwd)
shift
program="$build/run/folianto" manager=""
while [ $# -gt 0 ]; do
  case $1 in
    --window-manager) manager=$2; shift 2 ;;
    *) program=$1; shift ;;
  esac
done
program=$(readlink -f "$program")
probe="$build/tools/xprobe/xprobe"
screen_w=1280 screen_h=1024
log="$build/smoke${manager:+-$manager}.log"
what="smoke${manager:+ ($manager)}"

scratch=$(mktemp -d)
game="" manager_pid=""
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/gamearea.sh"
trap '[ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null; stop_game_and_xserver; rm -rf "$scratch"' EXIT
mkdir "$scratch/elsewhere"

start_xserver "$probe" "$screen_w" "$screen_h" || { echo "$what: could not start an X server"; exit 1; }
if [ -n "$manager" ]; then
  "$manager" >"$scratch/$manager.log" 2>&1 &
  manager_pid=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "$what: $manager did not start"; exit 1; }
fi

(cd "$scratch/elsewhere" && exec "$program") >"$log" 2>&1 &
game=$!

fail() { echo "$what: $*"; "$probe" list || true; cat "$log"; exit 1; }

# The program's windows that the desktop could list: with a window manager
# its client list, without one the mapped top-level windows.
program_windows() {
  if [ -n "$manager" ]; then
    xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' || true
  else
    "$probe" list | awk '{print $1}'
  fi
}
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                      /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'; }

win=""
for _ in $(seq 100); do
  windows=$(program_windows)
  if [ "$(wc -w <<<"$windows")" -ge 1 ]; then
    win=$(head -n1 <<<"$windows")
    [ "$(geometry "$win")" = "0 0 $screen_w $screen_h" ] && read_game_area "$win" && break
  fi
  win=""
  sleep 0.1
done
[ -n "$win" ] || fail "expected one window covering the $screen_w x $screen_h screen; saw: $(for w in $(program_windows); do echo "$w $(geometry "$w")"; done)"
echo "$what: one window $win covers the screen"

# One taskbar entry: one window, called "Folianto", with its icon.
sleep 2   # let the title start and play its first sound
entries=$(program_windows | wc -w)
[ "$entries" -eq 1 ] || fail "expected one window of the program, saw $entries: $(program_windows | tr '\n' ' ')"
for property in _NET_WM_NAME WM_NAME; do
  title=$(xprop -id "$win" "$property" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
  [ "$title" = "Folianto" ] || fail "the window's $property is \"$title\", not \"Folianto\""
done
icons=$(xprop -id "$win" _NET_WM_ICON | grep -c "Icon (" || true)
[ "$icons" -gt 0 ] || fail "the window has no icon"
echo "$what: one taskbar entry \"Folianto\" with its icon"

# The game area: as large as the screen allows (1280 / 785 wide here), in
# the middle, its margins equal to a pixel of the game.
read_game_area "$win"
awk -v s="$AREA_SCALE" 'BEGIN {exit !(s > 1280 / 785 - 0.001 && s < 1280 / 785 + 0.001)}' \
  || fail "the game area's scale is $AREA_SCALE, not $(awk 'BEGIN {print 1280 / 785}')"
awk -v x="$AREA_X" -v y="$AREA_Y" -v w="$AREA_W" -v h="$AREA_H" -v s="$AREA_SCALE" -v sw="$screen_w" -v sh="$screen_h" \
  'function abs(v) {return v < 0 ? -v : v}
   BEGIN {exit !(abs(x - (sw - x - w)) <= s + 0.01 && abs(y - (sh - y - h)) <= s + 0.01)}' \
  || fail "the game area at $AREA_X, $AREA_Y ($AREA_W x $AREA_H) is not in the middle of the screen"
echo "$what: the game area fills the screen's width at scale $AREA_SCALE, in its middle"

# Qt takes the thread that makes the application object for its main thread;
# a thread that touched Qt earlier made about one start in twenty show no window.
if grep -F "was not created in the main() thread" "$log"; then fail "a thread touched Qt before the application object"; fi

# Started from an empty folder, the game still found its files.
if grep -E "sound file (missing|unreadable)|picture (missing|unreadable)" "$log"; then
  fail "the game missed its files when started elsewhere"
fi

kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
# Alt+F4 as a player types it: a window manager turns it into a close
# request; without one the game takes the keys itself.
xdotool mousemove $((screen_w / 2)) $((screen_h / 2))
xdotool key alt+F4
wait_for_game_exit 50
[ "$game_rc" = running ] && fail "the game did not end on Alt+F4"
[ "$game_rc" -eq 0 ] || fail "the game ended with code $game_rc"
echo "$what: the game ended on Alt+F4"
