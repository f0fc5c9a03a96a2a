#!/usr/bin/env bash
# Builds the Debian package from an already built folder, unpacks it into a
# scratch root (dpkg -x, nothing is installed on the machine), checks what it
# holds and what it depends on, validates its desktop entry and AppStream
# description, and starts the unpacked launcher in a real X server as the
# smoke test does.
# Usage: scripts/package-test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib/options.sh"
script_options "$0" "" "$@"
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: package-test.sh BUILD_DIR}" && pwd)
id=io.github.folianto.Folianto

rm -f "$build"/package/folianto_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/package/folianto_*.deb)
echo "package: built $(basename "$deb") ($(du -k "$deb" | cut -f1) kB)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch"

fail() { echo "package: $*"; exit 1; }
for f in usr/bin/folianto usr/lib/folianto/folianto \
         usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png; do
  [ -e "$scratch/$f" ] || fail "the package lacks /$f"
done
# Every picture and sound of the run folder, the same to the byte, and
# nothing else beside the game.
data="$scratch/usr/lib/folianto"
files=0
for f in "$build"/run/*.bmp "$build"/run/*.wav "$build"/run/texts.txt; do
  name=$(basename "$f")
  [ -e "$data/$name" ] || fail "the package lacks /usr/lib/folianto/$name"
  cmp -s "$f" "$data/$name" || fail "the package's /usr/lib/folianto/$name differs from the build's"
  files=$((files + 1))
done
extra=$(cd "$data" && ls | grep -vxF -f <(cd "$build/run" && ls) || true)
[ -z "$extra" ] || fail "the package's data folder holds files the build does not make: $extra"
echo "package: its $files pictures, sounds and texts are the build's, byte for byte"
# Each further language: its translation, its covers and its spoken lines,
# the build's to the byte; the tests' pseudo-language is not shipped.
pseudo=$(sed -n 's/^FOLIANTO_PSEUDO_LANGUAGE:INTERNAL=//p' "$build/CMakeCache.txt")
[ -n "$pseudo" ] || fail "the build does not name its pseudo-language"
[ ! -e "$data/lang/$pseudo" ] || fail "the package ships the tests' pseudo-language"
languages=0
for folder in "$build"/run/lang/*/; do
  code=$(basename "$folder")
  [ "$code" = "$pseudo" ] && continue
  languages=$((languages + 1))
  count=0
  for f in "$folder"folianto.qm "$folder"texts.txt "$folder"*.bmp "$folder"*.wav; do
    name=lang/$code/$(basename "$f")
    [ -e "$data/$name" ] || fail "the package lacks /usr/lib/folianto/$name"
    cmp -s "$f" "$data/$name" || fail "the package's /usr/lib/folianto/$name differs from the build's"
    count=$((count + 1))
  done
  [ "$count" -eq 516 ] || fail "the language $code has $count files, not 516 (a translation, its texts, 499 covers, 15 spoken lines)"
  echo "package: the language $code: its translation, covers and spoken lines, byte for byte"
done
[ -e "$data/lang/en/folianto.qm" ] || fail "the package does not ship English"
shipped=$(cd "$data/lang" && ls | sort | tr '\n' ' ')
[ "$(ls "$data/lang" | wc -l)" -eq "$languages" ] || fail "the package ships other languages than the build makes: $shipped"
# The unpacked game names its languages, and refuses the tests' one.
usage=$("$scratch/usr/bin/folianto" --help)
grep -qF "de (German), en (English)" <<<"$usage" || fail "the unpacked game's --help names other languages: $usage"
if "$scratch/usr/bin/folianto" --lang "$pseudo" >/dev/null 2>"$scratch/refused"; then
  fail "the unpacked game plays the tests' pseudo-language"
fi
grep -q "does not speak" "$scratch/refused" || fail "the unpacked game does not say it lacks \"$pseudo\": $(cat "$scratch/refused")"
echo "package: ships $languages language(s) beside German: $shipped"
[ -x "$scratch/usr/bin/folianto" ] || fail "the launcher is not executable"

depends=$(dpkg-deb -f "$deb" Depends)
for d in fonts-liberation2 fonts-dejavu-core libsdl2-mixer-2.0-0 libqt6widgets6 libc6 "qt6-base-abi (= $(dpkg-query -W -f='${Version}' libqt6core6 | cut -d+ -f1))"; do
  grep -qF "$d" <<<"$depends" || fail "the package does not depend on $d: $depends"
done
echo "package: depends on $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qw qt6-wayland <<<"$recommends" || fail "the package does not recommend qt6-wayland: $recommends"
grep -qw libespeak-ng1 <<<"$recommends" || fail "the package does not recommend libespeak-ng1 (reading aloud): $recommends"
echo "package: recommends $recommends"

desktop-file-validate "$scratch/usr/share/applications/$id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/$id.metainfo.xml" || fail "the AppStream description is not valid"

bash "$root/scripts/smoke.sh" "$build" "$scratch/usr/bin/folianto"
