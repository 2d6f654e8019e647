#!/bin/sh
# Installs the tutor for a class on this machine, in one command (as root):
#   sudo sh scripts/install-class.sh [GROUP [PREFIX]]     (learners, /opt/vostrel)
# Makes the group, builds, installs the program root-owned under PREFIX and
# the shared player register in a data folder the group may write, and adds
# the menu entry for every user. Add each learner with: usermod -aG GROUP NAME
set -eu
group=${1:-learners}
prefix=${2:-/opt/vostrel}
cd "$(dirname "$0")/.."
if [ "$(id -u)" != 0 ]; then
  echo "install-class.sh: run it as root (sudo sh scripts/install-class.sh $group $prefix)" >&2
  exit 1
fi
sh scripts/install-deps.sh
groupadd -f "$group"
cmake -S . -B build-class -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUTOR_BUILD_TESTS=OFF \
  -DTUTOR_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DTUTOR_SHARED_GROUP="$group"
cmake --build build-class --target vostrel course_file
umask 022
cmake --install build-class
ln -sf "$prefix/share/applications/vostrel.desktop" /usr/share/applications/vostrel.desktop
echo "Installed in $prefix; add each learner to the group: usermod -aG $group NAME"
