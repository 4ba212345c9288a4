#!/usr/bin/env bash
# The Windows adapter and the hook library on their own, against the Wine desktop: one line per check.
source "$(dirname "$0")/lib.sh"
e2e_begin
cp "$ORVO_ROOT/build/win32/tools/probe/duzada-port-smoke.exe" "$APPDIR/port-smoke.exe"
output=$(cd "$APPDIR" && timeout 120 wine "$APPDIR/port-smoke.exe" 2>/dev/null | tr -d '\r') || true
echo "$output" | grep -v '^ok ' || true
check "every adapter check passes" grep -qx "0 failure(s)" <<<"$output"
