#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need; only what is missing. Further package
# names given as arguments are installed the same way (scripts/package.sh adds its checkers).
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev nlohmann-json3-dev libstb-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libfontconfig-dev fonts-dejavu-core
  libgl1-mesa-dri libegl-mesa0 libegl1
  libcairo2-dev
  clang-format
  libpng-dev
  clang libclang-rt-14-dev
  ccache
)
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
# The package lists may be stale or absent on a fresh machine.
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
