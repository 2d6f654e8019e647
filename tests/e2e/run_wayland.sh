#!/bin/sh
# Runs the Wayland scenarios in their own session bus (for AT-SPI).
set -eu
here="$(dirname "$0")"
exec dbus-run-session -- /usr/bin/python3 "$here/run_wayland.py" "$@"
