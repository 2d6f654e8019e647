#!/bin/sh
# Installs the Debian 12 packages the tutor needs to build, run and test.
set -eu
PKGS="build-essential cmake ninja-build pkg-config git
 qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libx11-dev libxkbcommon-dev xkb-data
 libcanberra-dev sound-theme-freedesktop fonts-dejavu-core
 libgtest-dev libgmock-dev libbenchmark-dev
 xvfb xauth xdotool x11-utils x11-xkb-utils strace imagemagick python3 python3-pyatspi at-spi2-core dbus dbus-x11
 hunspell-el
 dpkg-dev lintian desktop-file-utils appstream man-db debconf-utils
 qt6-wayland weston
 libsqlite3-dev qt6-charts-dev libqt6opengl6-dev"
missing=""
for p in $PKGS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
if [ -n "$missing" ]; then
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
  echo "Installing:$missing"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
