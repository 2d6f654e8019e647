#!/bin/sh
# Runs the end-to-end scenarios in their own session bus (for AT-SPI).
set -eu
here="$(dirname "$0")"
exec dbus-run-session -- /usr/bin/python3 "$here/run_e2e.py" "$@"
