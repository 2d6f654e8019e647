#!/bin/sh
# Installs what is missing, builds the tutor and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target vostrel
exec ./build/bin/vostrel "$@"
