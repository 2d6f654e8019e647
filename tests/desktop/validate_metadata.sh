#!/bin/sh
# The desktop entry and the AppStream metadata as the validators of the
# desktop see them: no error and no warning. Exits 77 (skipped) when the
# validator is missing.
set -u
kind="$1"
file="$2"
case "$kind" in
desktop)
    command -v desktop-file-validate >/dev/null || { echo "SKIP: no desktop-file-validate"; exit 77; }
    out="$(desktop-file-validate "$file" 2>&1)"
    rc=$?
    ;;
appstream)
    command -v appstreamcli >/dev/null || { echo "SKIP: no appstreamcli"; exit 77; }
    out="$(appstreamcli validate --no-net "$file" 2>&1)"
    rc=$?
    # Notes of the "info" kind are advice; warnings and errors are not.
    if [ $rc -eq 0 ] && printf '%s\n' "$out" | grep -q '^[WE]:'; then
        rc=1
    fi
    out="$(printf '%s\n' "$out" | grep -v '^I:\|^$' || true)"
    ;;
esac
printf '%s\n' "$out"
if [ $rc -ne 0 ] || { [ "$kind" = desktop ] && [ -n "$out" ]; }; then
    echo "FAIL: $file"
    exit 1
fi
exit 0
