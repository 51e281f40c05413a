#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the workbench needs.
# Safe to run again: only missing packages are fetched.
set -euo pipefail

packages=(
  qt6-base-dev qt6-base-private-dev qt6-serialport-dev qt6-httpserver-dev qt6-websockets-dev
  qt6-pdf-dev libqt6pdfwidgets6 libqt6svg6 libqcustomplot-dev libcurl4-openssl-dev
  libxkbcommon-dev cmake ninja-build g++ clang libclang-rt-dev llvm pkg-config libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 xvfb xauth libsm-dev libice-dev socat poppler-utils libmodbus-dev
  python3-pyftpdlib python3-openssl python3-aiosmtpd curl openssl
)

# A name counts as installed the way apt sees it: an installed package of that name, or one that provides it (on
# some releases a name is only provided by another package).
present=$(dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' 2>/dev/null |
  awk -F'|' '$1 ~ /^ii/ { print $2; n = split($3, names, ","); for (i = 1; i <= n; i++) { sub(/^ +/, "", names[i]); sub(/ .*/, "", names[i]); if (names[i] != "") print names[i] } }')
missing=()
for p in "${packages[@]}"; do
  grep -qxF -- "$p" <<<"$present" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
