#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (and any named as arguments), only when
# something is missing.
# Without root or a working sudo it names what is missing and the command to run as root, and exits 1.
set -euo pipefail
# One package a line, so additions merge line by line.
PACKAGES=(
  g++
  cmake
  make
  pkg-config
  git
  libsdl2-dev
  libsdl2-ttf-dev
  libsdl2-image-dev
  libsdl2-mixer-dev
  nlohmann-json3-dev
  libgtest-dev
  libbenchmark-dev
  libfontconfig-dev
  fontconfig
  fonts-wqy-microhei
  fonts-noto-cjk
  libunibreak-dev
  libfreetype-dev
  timgm6mb-soundfont
  xvfb
  xauth
  xdotool
)
# Extra packages named as arguments (the fuzz targets' compiler) are installed the same way.
PACKAGES+=("$@")

missing_packages() {
  local -A have=()
  local name status
  # One query for all: dpkg-query names each installed package with its status.
  while read -r name status; do
    [ "$status" = "install ok installed" ] && have[$name]=1
  done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
  for name in "${PACKAGES[@]}"; do
    [ -n "${have[$name]:-}" ] || echo "$name"
  done
}

# sudo that works without asking, or one that may ask on a terminal.
can_sudo() {
  command -v sudo > /dev/null 2>&1 || return 1
  sudo -n true 2> /dev/null && return 0
  [ -t 0 ] && sudo -v
}

mapfile -t missing < <(missing_packages)
[ ${#missing[@]} -eq 0 ] && exit 0
install=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif can_sudo; then
  SUDO=(sudo)
else
  echo "deps.sh: missing Debian packages: ${missing[*]} (neither root nor sudo is available here); as root, run:" >&2
  echo "  apt-get update && ${install[*]}" >&2
  exit 1
fi
echo "installing: ${missing[*]}" >&2
"${SUDO[@]}" apt-get update >&2
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}" >&2
