#!/usr/bin/env bash
# The native Linux program on a virtual display with a window manager and a tray host: the refusal without
# a display, the shaped settings window, the tray icon and its menu, the water under an ordinary window and
# nowhere outside its region, the hand-over of a second start, the window kept without a tray, the
# autostart entry.
source "$(dirname "$0")/lib.sh"
x11_begin

refusal() { # DISPLAY value or "unset"
  local out code=0
  if [ "$1" = unset ]; then out=$(env -u DISPLAY "$APP" 2>&1) || code=$?
  else out=$(DISPLAY=$1 "$APP" 2>&1) || code=$?; fi
  [ $code -ne 0 ] && [ "$(wc -l <<<"$out")" = 1 ] && grep -q '^orvo-duzada needs an X display' <<<"$out"
}
for display in unset "" ":$((${DISPLAY#:} + 1))" "nohost:0"; do
  check "without a usable display ($display) one line and a failure" refusal "$display"
done

# The region lies below the settings window; an ordinary window stands in it.
options() { # Run, automatic wave
  printf '[Screen]\nLeft=0\nRight=1024\nTop=600\nBottom=768\nMirror=0\nIcon=0\n'
  printf '[Duzada]\nEnabled=%s\nAmplitude=40\n[Mouse]\nMouseMove=0\nMouseLeft=1\nLeftStrength=100\n' "${2:-1}"
  printf '[System]\nRun=%s\n' "$1"
}
options 0 | write_options
start_tray
background xmessage -geometry 300x80+300+650 "an ordinary window"
start_program
check "the settings window is shown" poll 40 0.5 window_shown

tray_icon() { xdotool search --class '^OrvoDuzadaTray$' 2>/dev/null | head -1; }
docked() { local icon; icon=$(tray_icon) && [ -n "$icon" ] && xwininfo -id "$icon" -children | grep 'Parent window id' | grep -vq 'the root window'; }
check "the tray host shows the icon" poll 20 0.5 docked

sleep 2 # the wave gets going
screen_shot first
window_geometry
corner_is_desktop() { [ "$(pixel first "$1" "$2")" = "$(wallpaper_pixel "$1" "$2")" ]; }
for corner in "$WX $WY" "$((WX + WW - 1)) $WY" "$WX $((WY + WH - 1))" "$((WX + WW - 1)) $((WY + WH - 1))"; do
  # shellcheck disable=SC2086
  check "the window's corner $corner shows the desktop" corner_is_desktop $corner
done
check "inside, the window is painted" test "$(pixel first $((WX + WW / 2)) $((WY + WH / 2)))" != \
  "$(wallpaper_pixel $((WX + WW / 2)) $((WY + WH / 2)))"

sleep 1
screen_shot second
part first 0 600 290 168 water-first; part second 0 600 290 168 water-second
wallpaper_part water-wall 0 600 290 168
check "the region shows water, not the wallpaper" different_pictures water-first water-wall
check "the water moves" different_pictures water-first water-second
part first 305 655 290 70 over-first; part second 305 655 290 70 over-second
check "the ordinary window stays over the water, untouched" same_picture over-first over-second
for strip in "left 0 30 160 560" "right 870 30 154 560" "between 160 590 864 8"; do
  read -r name x y w h <<<"$strip"
  part second "$x" "$y" "$w" "$h" "seen-$name"; wallpaper_part "wall-$name" "$x" "$y" "$w" "$h"
  check "outside the region the $name strip is the wallpaper" same_picture "seen-$name" "wall-$name"
done

# A press on the title band lets the window manager drag the window with the pointer.
window_geometry
from_x=$WX from_y=$WY
xdotool mousemove $((WX + 300)) $((WY + 10)) sleep 0.3 mousedown 1 sleep 0.3 mousemove_relative 40 30 sleep 0.3 \
  mousemove_relative 20 10 sleep 0.3 mouseup 1
moved() { window_geometry && [ "$WX" = $((from_x + 60)) ] && [ "$WY" = $((from_y + 40)) ]; }
check "dragging the title band moves the window" poll 20 0.25 moved

# The icon's click hides the window; a second start hands over to the first and ends.
icon_point() { local info; info=$(xwininfo -id "$(tray_icon)")
  IX=$(($(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") + 4))
  IY=$(($(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") + 4)); }
icon_point
click_at "$IX" "$IY"
check "a click on the tray icon hides the window" poll 20 0.5 window_hidden
second_start() { local code=0; timeout 20 "$APP" >/dev/null 2>&1 || code=$?; [ $code -eq 0 ]; }
check "a second start ends by itself" second_start
check "and the first shows its window again" poll 20 0.5 window_shown
check "still one settings window" test "$(xdotool search --class '^TOrvoForm$' | wc -l)" = 1

# The icon's menu: its second entry ends the program.
menu_open() { xdotool search --name '^Orvo Duzada menu$' >/dev/null 2>&1; }
click_at "$IX" "$IY" 3
check "a right click on the tray icon opens its menu" poll 20 0.25 menu_open
menu=$(xwininfo -id "$(xdotool search --name '^Orvo Duzada menu$' | head -1)")
mx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$menu") my=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$menu")
click_at $((mx + 20)) $((my + 33))
check "its Exit entry ends the program" poll 40 0.5 program_ended
screen_shot closed
part closed 0 600 290 168 water-closed
check "closing gives the desktop back" same_picture water-closed water-wall

# No wave, left clicks on: the water is still until a click on the desktop raises a ripple.
options 0 0 | write_options
start_program
check "the window is shown for the click" poll 40 0.5 window_shown
sleep 1 # the mouse watcher starts
region_is() { screen_shot now && part now 0 600 290 168 water-now && "$@" water-now water-wall; }
check "without a click the water is still" region_is same_picture
click_at 120 700
check "a left click on the desktop raises a ripple" poll 20 0.25 region_is different_pictures
click_window $((624 + 21)) $((2 + 8))
check "the close button ends the program" poll 40 0.5 program_ended

# Without a tray host, a hidden start still shows the window; closing with "Run at logon" checked writes
# the autostart entry, unchecked removes it.
kill "$TRAY_PID" 2>/dev/null || true
poll 20 0.25 bash -c '! xdotool search --class "^Trayer$" >/dev/null 2>&1' || true
entry="$HOME/.config/autostart/orvo-duzada.desktop"
for run in 1 0; do
  options $run | write_options
  if [ $run = 1 ]; then
    start_program -start
    check "no tray: the hidden start shows the window" poll 40 0.5 window_shown
  else
    start_program
    check "Run=0: the window is shown" poll 40 0.5 window_shown
  fi
  click_window $((624 + 21)) $((2 + 8))
  check "Run=$run: the close button ends the program" poll 40 0.5 program_ended
  if [ $run = 1 ]; then
    check "the autostart entry starts this program hidden" grep -qx "Exec=\"$APP\" -start" "$entry"
  else
    check "the autostart entry is removed" test ! -e "$entry"
  fi
done
