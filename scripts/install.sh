#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the workbench needs.
# Safe to run again: only missing packages are fetched.
set -euo pipefail

packages=(
  qt6-base-dev qt6-base-private-dev libqt6opengl6-dev qt6-serialport-dev qt6-httpserver-dev qt6-websockets-dev
  qt6-pdf-dev libqt6pdfwidgets6 libqt6svg6 libqcustomplot-dev libcurl4-openssl-dev
  libxkbcommon-dev cmake ninja-build g++ clang libclang-rt-14-dev pkg-config libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 xvfb xauth libsm-dev libice-dev socat poppler-utils libmodbus-dev
  python3-pyftpdlib python3-openssl python3-aiosmtpd curl openssl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
