#!/usr/bin/env bash
# Every language's menu as a child sees it: the game in each language in a
# real window under an X server (the scenes tool shoots its screens), and the
# menu's words (its entries and difficulties) read off the picture with that
# language's own reader of letters (tesseract and its pack for the
# language). Fails naming each language whose words are not read.
# Usage: scripts/menu-ocr.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib/options.sh"
script_options "$0" "" "$@"
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: menu-ocr.sh BUILD_DIR}" && pwd)
probe="$build/tools/xprobe/xprobe"
scenes="$build/tools/scenes/folianto_scenes"
picprobe="$build/tools/picprobe/picprobe"
shots="$build/menu-ocr"
source "$root/scripts/lib/xserver.sh"
trap 'stop_game_and_xserver' EXIT
rm -rf "$shots"
mkdir -p "$shots"

# The reader's pack for each of the game's languages.
declare -A pack=([de]=deu [en]=eng [fr]=fra [es]=spa [it]=ita [pt]=por [nl]=nld [pl]=pol [cs]=ces [sv]=swe
  [da]=dan [nb]=nor [fi]=fin [hu]=hun [ro]=ron [tr]=tur [el]=ell [ru]=rus [uk]=ukr [ar]=ara [he]=heb
  [hi]=hin [zh]=chi_sim [ja]=jpn)
languages=(de $(cd "$build/run/lang" && ls))
for code in "${languages[@]}"; do
  [ -n "${pack[$code]:-}" ] || { echo "menu OCR: no reader of letters named for $code (add its tesseract pack here)"; exit 1; }
done

# The game drawn three times its size: the reader reads letters drawn
# large by the fonts themselves, as on a large screen.
start_xserver "$probe" 2560 1800 || { echo "menu OCR: could not start an X server"; exit 1; }
# One language after the other: each plays its scenes in a window of its
# own, and a picture of the screen shows only one game.
for code in "${languages[@]}"; do
  mkdir -p "$shots/$code"
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=3 "$scenes" --lang "$code" "$shots/$code" >"$shots/$code.log" 2>&1 || true
done

failed=()
# The menu's entries and its difficulties, each read alone from where the
# scenes tool says its words stand, black on white.
for code in "${languages[@]}"; do
  menu="$shots/$code/02-menu.png"
  [ -e "$menu" ] || { echo "menu OCR: no picture of the menu in $code"; cat "$shots/$code.log"; failed+=("$code"); continue; }
  : >"$shots/$code-menu.txt"
  for control in Label7 Label30 Label8 RadioButton1 RadioButton2 RadioButton3; do
    read -r x y w h < <(awk -v c="$control" '$1 == c { print $2 - 12, $3 - 6, $4 + 24, $5 + 12 }' "$shots/$code/02-menu.texts")
    [ -n "${x:-}" ] || { echo "menu OCR: $control is not shown on the menu in $code"; failed+=("$code"); continue 2; }
    "$picprobe" letters "$menu" "$x" "$y" "$w" "$h" 1 "$shots/$code-$control.png"
    tesseract "$shots/$code-$control.png" stdout -l "${pack[$code]}" --psm 7 2>/dev/null | tr '\n' ' ' >>"$shots/$code-menu.txt"
    echo >>"$shots/$code-menu.txt"
  done
  /usr/bin/python3 "$root/scripts/ocr/menu_words.py" "$root/lang" "$code" "$shots/$code-menu.txt" || failed+=("$code")
done
[ ${#failed[@]} -eq 0 ] || { echo "menu OCR: the menu cannot be read in: ${failed[*]}"; exit 1; }
echo "menu OCR: the menu is read in all ${#languages[@]} languages (pictures in $shots)"
