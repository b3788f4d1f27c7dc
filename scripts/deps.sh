#!/usr/bin/env bash
# Installs the Debian packages Starveil builds and runs with; does nothing when all are present.
#   scripts/deps.sh           what ./play.sh, ./test.sh, ./bench.sh and ./fuzz.sh need (clang
#                             with its sanitizer and libFuzzer runtimes, lld and Ninja among it)
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-14 libclang-rt-14-dev lld
  libbox2d-dev libtinyxml2-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev
  libcairo2-dev libmp3lame-dev libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fontconfig fonts-dejavu-core fonts-wqy-microhei fonts-comfortaa fonts-lobster
  xvfb xauth xdotool python3
  desktop-file-utils appstream
)
# --packaging: also what ./package.sh needs to make and check the .deb.
if [ "${1:-}" = "--packaging" ]; then
  PACKAGES=(dpkg-dev fakeroot file lintian)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
