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
# The fonts for other scripts, with their licence.
fonts=0
for f in "$build"/run/fonts/*.ttf "$build"/run/fonts/*.otf "$build"/run/fonts/COPYRIGHT-*.txt; do
  name=fonts/$(basename "$f")
  cmp -s "$f" "$data/$name" || fail "the package's /usr/lib/folianto/$name is missing or differs from the build's"
  fonts=$((fonts + 1))
done
echo "package: its $fonts fonts for other scripts and their licences are the build's"
# Each further language: its translation and its table of texts, the
# build's to the byte, and nothing else (its covers' titles are drawn and
# its lines spoken from them); the tests' pseudo-language is not shipped.
pseudo=$(sed -n 's/^FOLIANTO_PSEUDO_LANGUAGE:INTERNAL=//p' "$build/CMakeCache.txt")
[ -n "$pseudo" ] || fail "the build does not name its pseudo-language"
[ ! -e "$data/lang/$pseudo" ] || fail "the package ships the tests' pseudo-language"
languages=0
for folder in "$build"/run/lang/*/; do
  code=$(basename "$folder")
  [ "$code" = "$pseudo" ] && fail "the build's run folder holds the tests' pseudo-language"
  languages=$((languages + 1))
  for f in folianto.qm texts.txt; do
    cmp -s "$folder$f" "$data/lang/$code/$f" || fail "the package's /usr/lib/folianto/lang/$code/$f is missing or differs"
  done
  [ "$(ls "$data/lang/$code" | wc -l)" -eq 2 ] || fail "the language $code ships more than its two files: $(ls "$data/lang/$code")"
  echo "package: the language $code: its translation and its texts ($(du -k -c "$data/lang/$code"/* | tail -1 | cut -f1) kB)"
done
[ -e "$data/lang/en/folianto.qm" ] || fail "the package does not ship English"
shipped=$(cd "$data/lang" && ls | sort | tr '\n' ' ')
[ "$(ls "$data/lang" | wc -l)" -eq "$languages" ] || fail "the package ships other languages than the build makes: $shipped"
# The unpacked game names every language it ships, and refuses the tests' one.
usage=$("$scratch/usr/bin/folianto" --help)
for code in de $shipped; do
  grep -qE "(^|[ ,])$code \(" <<<"$usage" || fail "the unpacked game's --help does not name $code: $usage"
done
grep -q "$pseudo" <<<"$usage" && fail "the unpacked game's --help names the tests' pseudo-language: $usage"
if "$scratch/usr/bin/folianto" --lang "$pseudo" >/dev/null 2>"$scratch/refused"; then
  fail "the unpacked game plays the tests' pseudo-language"
fi
grep -q "does not speak" "$scratch/refused" || fail "the unpacked game does not say it lacks \"$pseudo\": $(cat "$scratch/refused")"
echo "package: ships $languages language(s) beside German: $shipped"
installed=$(dpkg-deb -f "$deb" Installed-Size)
echo "package: $((installed / 1024)) MB installed ($installed kB), of them the fonts for other scripts $(du -k -c "$data"/fonts/* | tail -1 | cut -f1) kB"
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
