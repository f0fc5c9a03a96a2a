#!/usr/bin/env bash
# Starts the game in a real X server (Xvfb) and checks, as a player would see
# it, that it shows its two windows (a black backdrop filling the screen and
# the 785 x 549 game window centred on it), that the desktop sees one program
# "Folianto" with its icon, that it finds its pictures and sounds although it
# is started from another folder, and that it ends, with exit code 0, when
# its backdrop is closed.
# Usage: scripts/smoke.sh BUILD_DIR [PROGRAM]
#   PROGRAM: what to start (default: the built game in BUILD_DIR/run); it is
#   started from an empty scratch folder.
set -euo pipefail
build=$(cd "${1:?usage: smoke.sh BUILD_DIR [PROGRAM]}" && pwd)
program=$(readlink -f "${2:-$build/run/folianto}")
probe="$build/tools/xprobe/xprobe"
screen_w=1280 screen_h=1024
log="$build/smoke.log"

scratch=$(mktemp -d)
game=""
source "$(dirname "$0")/lib/xserver.sh"
trap 'stop_game_and_xserver; rm -rf "$scratch"' EXIT
mkdir "$scratch/elsewhere"

start_xserver "$probe" "$screen_w" "$screen_h" || { echo "smoke: could not start an X server"; exit 1; }

(cd "$scratch/elsewhere" && exec "$program") >"$log" 2>&1 &
game=$!

fail() { echo "smoke: $*"; "$probe" list || true; cat "$log"; exit 1; }

backdrop="" gamewin=""
for _ in $(seq 100); do
  windows=$("$probe" list || true)
  backdrop=$(awk -v w=$screen_w -v h=$screen_h '$4==w && $5==h {print $1}' <<<"$windows" | head -n1)
  gamewin=$(awk -v x=$(((screen_w-785)/2)) -v y=$(((screen_h-549)/2)) \
            '$4==785 && $5==549 && $2==x && $3==y {print $1}' <<<"$windows" | head -n1)
  [ -n "$backdrop" ] && [ -n "$gamewin" ] && break
  sleep 0.1
done
[ -n "$backdrop" ] && [ -n "$gamewin" ] || fail "expected a full-screen backdrop and a centred 785x549 game window; saw:"
echo "smoke: backdrop $backdrop and game window $gamewin shown"

sleep 2   # let the title start and play its first sound

# One taskbar entry: of all mapped top-level windows exactly one does not ask
# to be left out of the taskbar, it is called "Folianto" and has an icon.
entries=()
for w in $("$probe" list | awk '{print $1}'); do
  xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || entries+=("$w")
done
[ ${#entries[@]} -eq 1 ] || fail "expected one taskbar entry, saw ${#entries[@]}: ${entries[*]}"
entry=${entries[0]}
[ "$entry" = "$backdrop" ] || fail "the taskbar entry should be the backdrop, it is $entry"
for property in _NET_WM_NAME WM_NAME; do
  title=$(xprop -id "$entry" "$property" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
  [ "$title" = "Folianto" ] || fail "the taskbar entry's $property is \"$title\", not \"Folianto\""
done
icons=$(xprop -id "$entry" _NET_WM_ICON | grep -c "Icon (" || true)
[ "$icons" -gt 0 ] || fail "the taskbar entry has no icon"
xprop -id "$gamewin" WM_TRANSIENT_FOR | grep -qi "window id # $(printf '0x%x' "$backdrop")$" \
  || fail "the game window is not transient for the backdrop: $(xprop -id "$gamewin" WM_TRANSIENT_FOR)"
echo "smoke: one taskbar entry \"Folianto\" with its icon"

# Qt takes the thread that makes the application object for its main thread;
# a thread that touched Qt earlier made about one start in twenty show no window.
if grep -F "was not created in the main() thread" "$log"; then fail "a thread touched Qt before the application object"; fi

# Started from an empty folder, the game still found its files.
if grep -E "sound file (missing|unreadable)" "$log"; then fail "the game missed its files when started elsewhere"; fi

kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
# Qt on an X server without a window manager now and then drops a close
# request (a bare Qt window too, measured: about one in four), so the request
# is repeated while the backdrop is still there, as a player would click again.
for _ in $(seq 5); do
  "$probe" list | awk '{print $1}' | grep -qx "$backdrop" || break
  "$probe" close "$backdrop"
  for _ in $(seq 10); do kill -0 "$game" 2>/dev/null || break 2; sleep 0.1; done
done
wait_for_game_exit 30
[ "$game_rc" = running ] && fail "the game did not end when its backdrop was closed"
[ "$game_rc" -eq 0 ] || fail "the game ended with code $game_rc"
echo "smoke: the game ended when its backdrop was closed"
