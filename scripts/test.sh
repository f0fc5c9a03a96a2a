#!/usr/bin/env bash
# Installs what is missing, builds Folianto, and runs every test: the whole
# suite, the suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# a soak of a few hours of play by the autoplayer on a virtual clock, smoke
# tests of the real game in an X server (with and without a window manager)
# and in a Wayland compositor, the smoke test and the walk on GNOME's and
# KDE's own compositors, a walk through its screens in the X server (as
# large as the screen allows, and at its own size), every language's menu
# read off the screen, a clean build of the play command with every
# language, the Debian package unpacked and started, and a short fuzzing run.
# Usage: scripts/test.sh   (the README's test command; CI runs it)
set -euo pipefail
source "$(dirname "$0")/lib/options.sh"
script_options "$0" "" "$@"
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh

jobs=$(nproc)
# Each stage says when it starts, so a slow stage shows in the log.
stage() { echo "== $1 (at $((SECONDS / 60)) min $((SECONDS % 60)) s) =="; }
run_suite() {  # build dir, extra cmake flags...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  # A test that hangs fails after five minutes instead of holding the run.
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j "$jobs")
}

stage "tests"
run_suite build -DFOLIANTO_SANITIZE=OFF

stage "speed budgets: the busiest work against floors of the same memory traffic"
bash bench/budgets.sh build

# Under the sanitizers every start of a test program is slow, so the suite
# runs in one program a core, each taking its share of the tests.
run_sharded() {  # build dir
  local dir=$1 failed=0 i
  local pids=()
  for i in $(seq 0 $((jobs - 1))); do
    QT_QPA_PLATFORM=offscreen GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$i \
      "$dir/tests/folianto_tests" --gtest_brief=1 >"$dir/shard$i.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then tail -n 1 "$dir/shard$i.log"; else failed=1; cat "$dir/shard$i.log"; fi
  done
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -R GameWithoutDisplay)
  return $failed
}

stage "tests with AddressSanitizer and UndefinedBehaviorSanitizer"
# The leaks LeakSanitizer is told to pass over, each with its reason.
export LSAN_OPTIONS=suppressions=$root/tests/leak-suppressions.txt
# -O1 with line tables only: a third quicker to build than -O2 -g, and the
# sanitizers' reports still name file and line; asserts stay on here.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFOLIANTO_SANITIZE=ON \
  -DFOLIANTO_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" >/dev/null
cmake --build build-sanitize -j "$jobs" --target folianto_tests folianto folianto_autoplay
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_sharded build-sanitize

stage "soak: play by the autoplayer on the real windows and on the rules alone, and under the sanitizers"
# On the real windows (keys and clicks the window's way, the screen checked
# against the game's state after every handler): three hours twice, the
# first replaying the same play every time, the second on a fresh seed it
# prints, so that a failure it finds can be replayed. On the rules alone,
# with a view that draws nothing: a hundred hours on a fresh seed. Each must
# keep every rule, reach the floors of play and keep its memory flat.
timeout 300 build/tools/autoplay/folianto_autoplay --hours 3 --seed 33
timeout 300 build/tools/autoplay/folianto_autoplay --hours 3
timeout 300 build/tools/autoplay/folianto_autoplay --hours 100 --null-view
# Too short for the floors, and their memory is the sanitizers'; their rules
# and the sanitizers' reports still fail them.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  timeout 600 build-sanitize/tools/autoplay/folianto_autoplay --hours 0.33 --seed 33 --no-floors
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  timeout 600 build-sanitize/tools/autoplay/folianto_autoplay --hours 10 --seed 33 --no-floors --null-view

stage "smoke tests in a real window: X11 without and with a window manager, Wayland"
bash scripts/smoke.sh build
bash scripts/smoke.sh build --window-manager openbox
bash scripts/smoke-wayland.sh build

stage "sound as it is heard, on SDL's disk driver: the real game's title and a found book's announcement in every language"
bash scripts/sound-check.sh build

stage "every language's menu read off the screen by that language's reader of letters"
bash scripts/menu-ocr.sh build

stage "the play command on a fresh clone: a clean build brings every language"
bash scripts/play-check.sh build-play

stage "a walk through the game in a real window, as large as the screen allows and at its own size, and in English"
bash scripts/walk.sh build fit
bash scripts/walk.sh build 1
bash scripts/walk.sh build fit en

stage "GNOME's and KDE's compositors (mutter, KWin), each on Wayland and through its Xwayland: the smoke test and the walk"
for compositor in mutter kwin; do
  for platform in wayland xwayland; do
    bash scripts/desktop.sh build "$compositor" "$platform"
  done
done

stage "a desktop scaled by 2 (a 4K screen at 200 %): KWin's output at scale 2, and Qt told so on a 3840 x 2160 X server"
bash scripts/desktop.sh build kwin wayland 2
bash scripts/walk.sh build fit-x2

stage "Debian package, unpacked and started"
bash scripts/package-test.sh build

stage "fuzzing pictures and sound headers"
bash scripts/fuzz.sh build 30
stage "all passed"
