#!/usr/bin/env bash
# Starts the built game in a real X server (Xvfb) and checks, as a player
# would see it, that it shows its two windows (a black backdrop filling the
# screen and the 785 x 549 game window centred on it) and that it ends, with
# exit code 0, when its backdrop is closed.
# Usage: scripts/smoke.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: smoke.sh BUILD_DIR}" && pwd)
probe="$build/tools/xprobe/xprobe"
screen_w=1280 screen_h=1024

display=""
for n in $(seq 90 130); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "smoke: no free X display number"; exit 1; }

Xvfb "$display" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do "$probe" list >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$build/run" && exec ./folianto) >"$build/smoke.log" 2>&1 &
game=$!

backdrop="" gamewin=""
for _ in $(seq 100); do
  windows=$("$probe" list || true)
  backdrop=$(awk -v w=$screen_w -v h=$screen_h '$4==w && $5==h {print $1}' <<<"$windows" | head -n1)
  gamewin=$(awk -v x=$(((screen_w-785)/2)) -v y=$(((screen_h-549)/2)) \
            '$4==785 && $5==549 && $2==x && $3==y {print $1}' <<<"$windows" | head -n1)
  [ -n "$backdrop" ] && [ -n "$gamewin" ] && break
  sleep 0.1
done
if [ -z "$backdrop" ] || [ -z "$gamewin" ]; then
  echo "smoke: expected a full-screen backdrop and a centred 785x549 game window; saw:"
  "$probe" list || true
  cat "$build/smoke.log"
  exit 1
fi
echo "smoke: backdrop $backdrop and game window $gamewin shown"

sleep 2   # let the title start
kill -0 "$game" 2>/dev/null || { echo "smoke: the game ended by itself"; cat "$build/smoke.log"; exit 1; }
"$probe" close "$backdrop"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then
  echo "smoke: the game did not end when its backdrop was closed"
  exit 1
fi
set +e; wait "$game"; rc=$?; set -e
game=""
[ "$rc" -eq 0 ] || { echo "smoke: the game ended with code $rc"; cat "$build/smoke.log"; exit 1; }
echo "smoke: the game ended when its backdrop was closed"
