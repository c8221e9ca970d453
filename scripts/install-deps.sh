#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing, from the
# package network (apt-get). The README lists them: keep the two alike.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config
          qt6-base-dev qt6-qpa-plugins libgl-dev
          libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core
          wamerican wbritish
          poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
