#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need,
# but only those that are missing. Safe to run again and again.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-qpa-plugins
  libpng-dev libgif-dev libmng-dev zlib1g-dev
  libboost-dev
  fonts-liberation2 fonts-urw-base35 fonts-nanum
  xvfb xauth libxcb1-dev
  ghostscript
  python3
  libflint-dev
  libavformat-dev libavcodec-dev libavutil-dev
  poppler-utils ffmpeg
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
