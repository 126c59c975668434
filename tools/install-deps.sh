#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev wx3.2-i18n libgtk-3-dev
  libgtest-dev googletest
  libcrypt-dev
  libgif-dev libjpeg-dev libpng-dev zlib1g-dev
  gettext
  p7zip-full
  xvfb xauth openbox libx11-dev
  fonts-noto-cjk
  fonts-noto-color-emoji
  libxml2-utils xsltproc
  jq
  locales
)
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

# The toolkit's calendar and dialogs speak the program's language through
# the C library's locales of it: the languages the catalogs hold, and the
# English the tests compare with.
wanted=(en_GB.UTF-8 en_US.UTF-8 ja_JP.UTF-8)
absent=()
for l in "${wanted[@]}"; do
  locale -a | grep -qix "${l/UTF-8/utf8}" || absent+=("$l")
done
if [ ${#absent[@]} -gt 0 ]; then
  for l in "${absent[@]}"; do
    $SUDO sed -i "s/^# *\(${l} UTF-8\)$/\1/" /etc/locale.gen
    grep -qx "${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  done
  $SUDO locale-gen
fi
