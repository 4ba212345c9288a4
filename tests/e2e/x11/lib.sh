# Sourced by the native Linux end-to-end scripts: a virtual display with a wallpaper, a window manager and
# a tray host, a fresh copy of the native program per script, and the shared checks.
set -euo pipefail
ORVO_ROOT=${ORVO_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)}
BUILD=${ORVO_LINUX_BUILD:-$ORVO_ROOT/build/native/linux}
SIZE=1024x768
TITLE="Orvo Duzada"
failures=0
pids=()

check() { # description, command...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# Runs a command up to $1 times, $2 seconds apart, until it succeeds.
poll() {
  local tries=$1 pause=$2; shift 2
  for _ in $(seq "$tries"); do "$@" && return 0; sleep "$pause"; done
  return 1
}

background() { "$@" >/dev/null 2>&1 & pids+=($!); }

x11_begin() {
  [ -x "$BUILD/orvo-duzada" ] || { echo "no $BUILD/orvo-duzada: run scripts/build first" >&2; exit 1; }
  WORK=$(mktemp -d)
  trap x11_end EXIT
  cp "$BUILD/orvo-duzada" "$BUILD"/lib*.so "$WORK/"
  APP="$WORK/orvo-duzada"
  local n
  # ORVO_FIRST_DISPLAY: where to start looking for a free display number, away from other runs.
  for n in $(seq "${ORVO_FIRST_DISPLAY:-150}" "$((${ORVO_FIRST_DISPLAY:-150} + 49))"); do [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ] && break; done
  # shellcheck disable=SC2086
  Xvfb ":$n" -screen 0 "${SIZE}x24" -nolisten tcp -noreset ${XVFB_EXTRA:-} >/dev/null 2>&1 & XVFB_PID=$!
  export DISPLAY=":$n"
  poll 50 0.1 xdpyinfo >/dev/null 2>&1
  unset XDG_CONFIG_HOME
  export HOME="$WORK/home"
  mkdir -p "$HOME"
  # A wallpaper of distinct rows, set as the root's background picture with the property desktop wallpaper
  # setters leave (ROOT_PICTURE=plain: without it).
  WALLPAPER="$WORK/wallpaper.png"
  convert -size "$SIZE" gradient:'#1d4e89'-'#79c2d0' -fill '#f4d35e' -draw 'circle 760,180 760,120' \
    -depth 8 -type truecolor "$WALLPAPER"
  background openbox
  # A window mapped while the window manager is still starting can be lost by it; its list of managed
  # windows appears once it is ready. (xprop succeeds whether or not a property is there.)
  poll 50 0.1 window_manager_ready || { echo "the window manager did not start" >&2; exit 1; }
  if [ "${ROOT_PICTURE:-property}" = property ]; then
    hsetroot -full "$WALLPAPER" >/dev/null
  else # painted on the root window only, with no property naming it
    display -window root "$WALLPAPER" >/dev/null 2>&1 || true
  fi
}

# The strongest colour (r, g or b) of the settings window's preview at its top left, where it shows the
# desktop's top left. While a capture hides the window the root shows there instead: that is no answer.
preview_is() {
  window_shown && window_geometry && screen_shot now || return 1
  local at="p{$((WX + 40)),$((WY + 140))}"
  [ "$(convert "$WORK/now.png" -format "%[fx:$at.r > $at.g && $at.r > $at.b ? 1 : ($at.g > $at.b ? 2 : 3)]" info:)" = \
    "$(tr rgb 123 <<<"$1")" ]
}

# The desktop manager's desktop window (pcmanfm --desktop), or nothing.
desktop_window() { xdotool search --class '^pcmanfm$' 2>/dev/null | while read -r w; do
  xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DESKTOP && echo "$w"; done | head -1; }
has_desktop_window() { [ -n "$(desktop_window)" ]; }

window_manager_ready() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '(WINDOW)'; }

start_tray() {
  background trayer --edge top --align right --widthtype request --height 24 --SetDockType true
  TRAY_PID=$!
}

x11_end() {
  local code=$? pid
  for pid in "${PROGRAM_PID:-}" "${pids[@]}"; do [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; done
  kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  if [ -n "${ORVO_ARTIFACTS:-}" ] && { [ $failures -gt 0 ] || [ $code -ne 0 ]; }; then
    mkdir -p "$ORVO_ARTIFACTS/e2e-x11-$(basename "$0" .sh)"
    cp "$WORK"/*.png "$WORK"/Option.ini "$ORVO_ARTIFACTS/e2e-x11-$(basename "$0" .sh)/" 2>/dev/null || true
  fi
  rm -rf "$WORK"
  if [ $failures -gt 0 ]; then echo "$failures check(s) failed"; exit 1; fi
  exit $code
}

write_options() { cat > "$WORK/Option.ini"; }

start_program() { "$APP" "$@" >"$WORK/program.log" 2>&1 & PROGRAM_PID=$!; }

program_ended() {
  local state
  state=$(ps -o stat= -p "$PROGRAM_PID" 2>/dev/null || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}

# The settings window's id, shown or not.
main_window() { xdotool search --class '^TOrvoForm$' 2>/dev/null | head -1; }
window_shown() { local w; w=$(main_window) && [ -n "$w" ] && xwininfo -id "$w" | grep -q 'IsViewable'; }
window_hidden() { local w; w=$(main_window) && [ -n "$w" ] && ! xwininfo -id "$w" | grep -q 'IsViewable'; }

# Sets WX WY WW WH to the settings window's place on the screen.
window_geometry() {
  local w info
  w=$(main_window) && [ -n "$w" ] || return 1
  info=$(xwininfo -id "$w")
  WX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  WY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WW=$(sed -n 's/.*Width: *//p' <<<"$info")
  WH=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# Moves the pointer, lets it rest, then clicks at a screen point with a button (1 by default).
click_at() { xdotool mousemove "$1" "$2" sleep 0.3 click "${3:-1}"; }
click_window() { window_geometry && click_at $((WX + $1)) $((WY + $2)) "${3:-1}"; }

# The screen as a picture in the work folder; parts of it and of the wallpaper; their comparison.
screen_shot() { import -window root "$WORK/$1.png"; }
part() { convert "$WORK/$1.png" -crop "$4x$5+$2+$3" +repage "$WORK/$6.png"; } # picture x y w h name
wallpaper_part() { convert "$WALLPAPER" -crop "$4x$5+$2+$3" +repage "$WORK/$1.png"; }
pixels_apart() { compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 || true; }
same_picture() { [ "$(pixels_apart "$1" "$2")" = "0" ]; }
different_pictures() { ! same_picture "$1" "$2"; }
pixel() { convert "$WORK/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
wallpaper_pixel() { convert "$WALLPAPER" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
