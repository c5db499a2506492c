#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running or testing needs, only when one is missing.
# Usage: scripts/install-deps.sh [run]   ("run" adds what a desktop session needs to show the window)
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
  libgl-dev libgtest-dev fonts-liberation)
if [[ "${1:-}" == run ]]; then
  packages+=(qt6-qpa-plugins xdg-utils)
else
  # The tests also build with clang 14, whose runtime brings libFuzzer.
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]]; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
