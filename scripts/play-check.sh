#!/usr/bin/env bash
# The play command on a fresh clone brings every language: builds from a
# clean folder as scripts/play.sh does (the game and its languages only) and
# checks that the game built there names every language of lang/ and never
# the tests' pseudo-language.
# Usage: scripts/play-check.sh [BUILD_DIR]   (default build-play, made anew)
set -euo pipefail
source "$(dirname "$0")/lib/options.sh"
script_options "$0" "" "$@"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-play}
rm -rf "$build"
FOLIANTO_BUILD_DIR=$build FOLIANTO_PLAY_BUILD_ONLY=1 bash "$root/scripts/play.sh" >/dev/null
usage=$("$build/run/folianto" --help)
fail() { echo "play check: $*"; exit 1; }
for folder in "$root"/lang/*/; do
  code=$(basename "$folder")
  grep -qE "(^|[ ,])$code \(" <<<"$usage" || fail "the game built by play.sh does not speak $code: $usage"
done
[ ! -e "$build/run/lang/pseudo" ] || fail "play.sh's build holds the tests' pseudo-language"
grep -q "pseudo" <<<"$usage" && fail "the game built by play.sh names the tests' pseudo-language: $usage"
[ -e "$build/run/fonts/4-CJK-Regular.otf" ] || fail "play.sh's build lacks the fonts for other scripts"
echo "play check: a clean build of the play command speaks $(ls "$build/run/lang" | wc -l) languages beside German, and no pseudo-language"
