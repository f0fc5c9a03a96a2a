#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each for a bounded
# time, seeded with a few small pictures and sounds of the game's generated
# run folder. Fails when a target finds a crash; its input is kept in
# build-fuzz/findings/.
# Usage: scripts/fuzz.sh [SEED_BUILD_DIR] [SECONDS_PER_TARGET]
set -euo pipefail
source "$(dirname "$0")/lib/options.sh"
script_options "$0" "" "$@"
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seeds=$(cd "${1:-build}/run" && pwd)
seconds=${2:-30}
out="$root/build-fuzz"

cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFOLIANTO_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" -j "$(nproc)" >"$out/build.log" 2>&1 \
  || { tail -n 40 "$out/build.log"; echo "fuzz: the fuzz targets did not build"; exit 1; }

run_target() {  # target, seed files...
  local target=$1; shift
  local corpus="$out/corpus/$target" findings="$out/findings/$target"
  mkdir -p "$corpus" "$findings"
  cp "$@" "$corpus/"
  local log="$out/$target.log" rc=0
  # Leaks are left to the sanitizer suite; Qt and SDL keep caches for the life of the program.
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$out/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" >"$log" 2>&1 || rc=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  local found
  found=$(find "$findings" -type f | wc -l)
  echo "fuzz: $target: ${runs:-?} executions in ${seconds} s, $found finding(s)"
  if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then
    tail -n 40 "$log"
    return 1
  fi
}

status=0
run_target fuzz_wav "$seeds/klickzuruck.wav" "$seeds/klickdum.wav" "$seeds/gut2.wav" || status=1
run_target fuzz_picture "$seeds/leer.bmp" "$seeds/chip1.bmp" "$seeds/deck0.bmp" || status=1
exit $status
