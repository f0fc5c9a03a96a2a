#!/usr/bin/env bash
# Installs what is missing, builds Folianto and starts it; its options
# (--lang L, --scale N, --window) are passed on to the game, which judges
# them.
# Usage: scripts/play.sh [GAME_OPTION...]
#   --help: this text, then the game's own list of its options once it is
#   built (build/run/folianto --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/lib/options.sh
for argument in "$@"; do
  if [ "$argument" = --help ]; then
    script_help "$0"
    if [ -x build/run/folianto ]; then echo; build/run/folianto --help; fi
    exit 0
  fi
done
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target folianto languages
cd build/run
exec ./folianto "$@"
