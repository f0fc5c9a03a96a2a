#!/usr/bin/env bash
# Installs what Folianto needs to build, test and run, from Debian's packages.
# Non-interactive and idempotent: quiet when nothing is missing.
# Usage: scripts/install-deps.sh
set -euo pipefail
source "$(dirname "$0")/lib/options.sh"
script_options "$0" "" "$@"

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-wayland libgl-dev
  qt6-tools-dev qt6-l10n-tools
  libsdl2-mixer-dev libxcb1-dev
  libgtest-dev libbenchmark-dev
  espeak-ng libespeak-ng-dev fonts-liberation2 fonts-dejavu-core
  fonts-noto-core fonts-noto-cjk python3-fonttools
  xvfb xauth x11-utils xdotool openbox weston tesseract-ocr tesseract-ocr-eng sox
  tesseract-ocr-deu tesseract-ocr-fra tesseract-ocr-spa tesseract-ocr-ita tesseract-ocr-por tesseract-ocr-nld
  tesseract-ocr-pol tesseract-ocr-ces tesseract-ocr-swe tesseract-ocr-dan tesseract-ocr-nor tesseract-ocr-fin
  tesseract-ocr-hun tesseract-ocr-ron tesseract-ocr-tur tesseract-ocr-ell tesseract-ocr-rus tesseract-ocr-ukr
  tesseract-ocr-ara tesseract-ocr-heb tesseract-ocr-hin tesseract-ocr-chi-sim tesseract-ocr-jpn
  clang libclang-rt-14-dev
  mutter xwayland dbus-daemon pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good python3-dbus python3-gi
  kwin-wayland plasma-wayland-protocols libwayland-dev
  dpkg-dev appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
