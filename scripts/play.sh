#!/usr/bin/env bash
# Installs what is missing, builds Folianto with every language it ships and
# starts it; its options (--lang L, --scale N, --window) are passed on to the
# game, which judges them.
# Usage: scripts/play.sh [GAME_OPTION...]
#   --help: this text, then the game's own list of its options once it is
#   built (build/run/folianto --help).
# FOLIANTO_BUILD_DIR names another build folder than build/; with
# FOLIANTO_PLAY_BUILD_ONLY=1 it builds and does not start the game (the test
# run builds so from a clean folder, to see every language come with it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/lib/options.sh
build=${FOLIANTO_BUILD_DIR:-build}
for argument in "$@"; do
  if [ "$argument" = --help ]; then
    script_help "$0"
    if [ -x "$build/run/folianto" ]; then echo; "$build/run/folianto" --help; fi
    exit 0
  fi
done
bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The game and its languages (their translations and texts, and the fonts
# for their scripts), nothing of the tests.
cmake --build "$build" -j "$(nproc)" --target folianto languages
[ "${FOLIANTO_PLAY_BUILD_ONLY:-0}" = 1 ] && exit 0
cd "$build/run"
exec ./folianto "$@"
