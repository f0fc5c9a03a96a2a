#!/usr/bin/env bash
# Installs what is missing, builds Folianto and starts it; options (--scale N,
# --window, --help) are passed on to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target folianto
cd build/run
exec ./folianto "$@"
