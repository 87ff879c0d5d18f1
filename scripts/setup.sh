#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Cheap when they
# are all there: apt is only asked for what is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libsqlite3-dev
  libgtest-dev libgmock-dev
  fonts-dejavu-core fonts-liberation
  qt6-translations-l10n libxlsxwriter-dev zlib1g-dev
  locales
  xvfb xdotool openbox imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The operator's locale: the tests run under it too, because it changes how
# the C library reads and writes numbers.
if ! locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i tr_TR -f UTF-8 tr_TR.UTF-8
fi
