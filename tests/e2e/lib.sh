# Sourced by the end-to-end scripts: a virtual display, the shared Wine prefix, a fresh copy of the
# Windows build per test, the probe, and small assertions.
set -euo pipefail
ORVO_ROOT=${ORVO_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
export ORVO_FORCE_XVFB=1
source "$ORVO_ROOT/scripts/wine-env"

TITLE="Orvo Duzada"
failures=0

e2e_begin() {
  orvo_have_build || exit 1
  trap e2e_end EXIT
  orvo_start_display
  orvo_wine_prefix
  rm -rf "$WINEPREFIX/drive_c/e2e-$$"
  orvo_install_app "e2e-$$"
  APPDIR=$ORVO_APPDIR APP=$ORVO_APP
  # The cursor starts in the middle of the screen, on the settings window, and the first click may
  # land there after all: the first move goes to an empty corner.
  probe move 2 2 >/dev/null || true
  sleep 0.5
}

e2e_end() {
  local code=$?
  orvo_stop_display
  # Pictures a failed script took (any, with ORVO_KEEP_PICTURES set) are kept for a look.
  if [ -n "${ORVO_ARTIFACTS:-}" ] && { [ $failures -gt 0 ] || [ $code -ne 0 ] || [ -n "${ORVO_KEEP_PICTURES:-}" ]; }; then
    local keep
    keep="$ORVO_ARTIFACTS/e2e-$(basename "$0" .sh)"
    mkdir -p "$keep" && cp "${APPDIR:-/nonexistent}"/*.png "${APPDIR:-/nonexistent}"/Option.ini "$keep/" 2>/dev/null || true
  fi
  rm -rf "${APPDIR:-/nonexistent}"
  if [ $failures -gt 0 ]; then echo "$failures check(s) failed"; exit 1; fi
  exit $code
}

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

# --- Shared by the window, effect and settings scripts ---

WALLPAPER="$WINEPREFIX/drive_c/wallpaper.bmp"

# Runs a command up to $1 times, $2 seconds apart, until it succeeds.
poll() {
  local tries=$1 pause=$2; shift 2
  for _ in $(seq "$tries"); do "$@" && return 0; sleep "$pause"; done
  return 1
}

# Sets WX and WY to the main window's top-left corner on the screen.
window_origin() {
  local line
  line=$(probe find-class TOrvoForm "$TITLE") || return 1
  read -r _ WX WY _ <<<"$line"
}

# Clicks at a point given relative to the main window.
click_window() { window_origin && probe click $((WX + $1)) $((WY + $2)) >/dev/null; }

# The screen's rectangle x y w h as a PNG file in the test's folder.
shot() { # name x y w h
  probe screenshot "$2" "$3" "$4" "$5" "C:\\e2e-$$\\$1.bmp" >/dev/null || return 1
  convert "$APPDIR/$1.bmp" "$APPDIR/$1.png" && rm -f "$APPDIR/$1.bmp"
}

# The wallpaper's rectangle x y w h as a PNG file in the test's folder.
wallpaper_part() { convert "$WALLPAPER" -crop "$4x$5+$2+$3" +repage "$APPDIR/$1.png"; }

# Number of pixels in which two pictures of one size differ.
pixels_apart() { compare -metric AE "$APPDIR/$1.png" "$APPDIR/$2.png" null: 2>&1 || true; }
same_picture() { [ "$(pixels_apart "$1" "$2")" = "0" ]; }
different_pictures() { ! same_picture "$1" "$2"; }

# The wallpaper's colour at a point, RRGGBB.
wallpaper_pixel() { convert "$WALLPAPER" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }

# The started program's process is gone or only waits to be reaped.
program_ended() {
  local state
  state=$(ps -o stat= -p "$PROGRAM_PID" 2>/dev/null || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}

# The window's outline: painted at a point inside it, its four corner pixels showing the desktop.
check_window_outline() { # width height inside-x inside-y, relative to the window
  local w=$1 h=$2 corner
  inside_is_window() { [ "$(probe pixel $((WX + $1)) $((WY + $2)))" != "$(wallpaper_pixel $((WX + $1)) $((WY + $2)))" ]; }
  corner_shows_desktop() {
    local x=$((WX + $1)) y=$((WY + $2)) seen
    seen=$(probe pixel $x $y)
    [ "$seen" != "FF00FF" ] && [ "$seen" = "$(wallpaper_pixel $x $y)" ]
  }
  check "the window is painted" poll 20 0.5 inside_is_window "$3" "$4"
  for corner in "0 0" "$((w - 1)) 0" "0 $((h - 1))" "$((w - 1)) $((h - 1))"; do
    # shellcheck disable=SC2086
    check "the corner pixel $corner shows the desktop" poll 10 0.5 corner_shows_desktop $corner
  done
}

# Every strip of the array `outside` ("name x y w h") shows the wallpaper as it is.
outside_untouched() {
  local strip name x y w h
  for strip in "${outside[@]}"; do
    read -r name x y w h <<<"$strip"
    shot "seen-$name" "$x" "$y" "$w" "$h" && wallpaper_part "wall-$name" "$x" "$y" "$w" "$h" || return 1
    same_picture "seen-$name" "wall-$name" || { echo "  $name strip: $(pixels_apart "seen-$name" "wall-$name") pixels differ"; return 1; }
  done
}
