#!/bin/sh
# Runs the Wayland scenarios, each in its own session bus (for AT-SPI). The
# accessibility bus keeps its socket in the user's runtime folder: one of
# our own, so that runs side by side never share a bus.
set -eu
here="$(dirname "$0")"
runtime="$(mktemp -d "${TMPDIR:-/tmp}/vostrel-wl-run.XXXXXX")"
trap 'rm -rf "$runtime"' EXIT INT TERM
export XDG_RUNTIME_DIR="$runtime"
/usr/bin/python3 "$here/run_wayland.py" "$@"
