#!/bin/sh
# Runs the end-to-end scenarios in their own session bus (for AT-SPI).
# The accessibility bus keeps its socket in the user's runtime folder; a
# private one keeps runs side by side from meeting on one bus.
set -eu
here="$(dirname "$0")"
runtime="$(mktemp -d "${TMPDIR:-/tmp}/vostrel-e2e-run.XXXXXX")"
trap 'rm -rf "$runtime"' EXIT INT TERM
export XDG_RUNTIME_DIR="$runtime"
dbus-run-session -- /usr/bin/python3 "$here/run_e2e.py" "$@"
