#!/bin/sh
# Runs the Wayland scenarios, each in its own session bus (for AT-SPI).
set -eu
here="$(dirname "$0")"
exec /usr/bin/python3 "$here/run_wayland.py" "$@"
