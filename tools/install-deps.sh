#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev wx3.2-i18n libgtk-3-dev
  libgtest-dev googletest
  libcrypt-dev
  libgif-dev libjpeg-dev
  gettext
  p7zip-full
  xvfb xauth openbox libx11-dev
  fonts-noto-cjk
  fonts-noto-color-emoji
  libxml2-utils xsltproc
  jq
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
