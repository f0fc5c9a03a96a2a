#!/usr/bin/env bash
# Installs what is missing, builds Folianto, and runs every test: the whole
# suite, the suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# a soak of a few hours of play by the autoplayer on a virtual clock, a smoke
# test of the real game in an X server, a walk through its screens there (also
# at twice the pixel density), the Debian package unpacked and started, and a
# short fuzzing run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh

jobs=$(nproc)
run_suite() {  # build dir, targets ("" for all), extra cmake flags...
  local dir=$1 targets=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" ${targets:+--target $targets}
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
}

echo "== tests =="
run_suite build "" -DFOLIANTO_SANITIZE=OFF

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-sanitize "folianto_tests folianto" -DFOLIANTO_SANITIZE=ON -DFOLIANTO_BENCHMARKS=OFF

echo "== soak: three hours of play by the autoplayer =="
build/tools/autoplay/folianto_autoplay --hours 3

echo "== smoke test in a real window =="
bash scripts/smoke.sh build

echo "== a walk through the game in a real window, and on a screen of twice the pixel density =="
bash scripts/walk.sh build 1
bash scripts/walk.sh build 2

echo "== Debian package, unpacked and started =="
bash scripts/package-test.sh build

echo "== fuzzing pictures and sound headers =="
bash scripts/fuzz.sh build 30
