# Sourced by the end-to-end scripts: a virtual display, the shared Wine prefix, a fresh copy of the
# Windows build per test, the probe, and small assertions.
set -euo pipefail
ORVO_ROOT=${ORVO_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
export ORVO_FORCE_XVFB=1
source "$ORVO_ROOT/scripts/wine-env"

TITLE="Orvo Duzada"
PROBE_SRC="$ORVO_ROOT/build/win32/tools/probe/duzada-probe.exe"
failures=0

e2e_begin() {
  [ -f "$ORVO_ROOT/dist/win32/OrvoDuzada.exe" ] || { echo "no Windows build in dist/win32"; exit 1; }
  trap e2e_end EXIT
  orvo_start_display
  orvo_wine_prefix
  APPDIR="$WINEPREFIX/drive_c/e2e-$$"
  rm -rf "$APPDIR"
  mkdir -p "$APPDIR"
  cp "$ORVO_ROOT"/dist/win32/* "$APPDIR/"
  cp "$PROBE_SRC" "$APPDIR/probe.exe"
  APP="C:\\e2e-$$\\OrvoDuzada.exe"
}

e2e_end() {
  local code=$?
  orvo_stop_display
  rm -rf "${APPDIR:-/nonexistent}"
  if [ $failures -gt 0 ]; then echo "$failures check(s) failed"; exit 1; fi
  exit $code
}

probe() { wine "$APPDIR/probe.exe" "$@" 2>/dev/null | tr -d '\r'; }

check() { # description, command...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# Runs the program with arguments and expects it to end by itself with exit code 0 within 30 s.
ends_at_once() {
  local code=0
  timeout 30 wine "$APP" "$@" >/dev/null 2>&1 || code=$?
  [ $code -eq 0 ]
}

no_window() { [ "$(probe window-count "$TITLE")" = "0" ]; }

start_program() { wine "$APP" "$@" >/dev/null 2>&1 & PROGRAM_PID=$!; }

window_visible() { probe find-window "$TITLE" | grep -q "visible=$1"; }

# Polls until the window's visibility is $1 (the window appears hidden and shows once created).
becomes_visible() {
  for _ in $(seq 40); do window_visible "$1" && return 0; sleep 0.5; done
  return 1
}

close_program() {
  probe close "$TITLE" >/dev/null || true
  probe wait-gone "$TITLE" 15000 >/dev/null || true
  wait "${PROGRAM_PID:-}" 2>/dev/null || true
}
