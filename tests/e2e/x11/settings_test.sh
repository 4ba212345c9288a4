#!/usr/bin/env bash
# The settings window's four pages, chosen with the buttons on the right, and Save & Run writing every
# setting to Option.ini, a box clicked on the System page included.
source "$(dirname "$0")/lib.sh"
x11_begin
ini="$WORK/Option.ini"
# Section.Key=Value lines of Option.ini, in file order.
ini_entries() { tr -d '\r' <"$ini" | awk '/^\[.*\]$/ { s = substr($0, 2, length($0) - 2); next } /=/ { print s "." $0 }'; }
# Defaults on a 1024x768 screen, in the order the file is written, with the screen saver box checked.
expected=(
  Screen.Left=0 Screen.Right=1024 Screen.Top=0 Screen.Bottom=768 "Screen.Mirror Top=512"
  "Screen.Mirror Bottom=768" Screen.Icon=1 Screen.Mirror=1 Screen.Perspective=50
  Mouse.MouseMove=0 Mouse.MoveStrength=20 Mouse.MouseLeft=0 Mouse.LeftStrength=100 Mouse.MouseRiht=0
  Mouse.RightStrength=0
  Duzada.Enabled=1 Duzada.Frequency=20 Duzada.Amplitude=20 Duzada.Perspective=50 Duzada.Speed=4
  Duzada.Direction=0
  System.Run=0 System.ScreenSaver=1 System.Optimization=0 System.Refresh=20
)

start_program
check "the window is shown" poll 40 0.5 window_shown
check "starting writes no Option.ini" test ! -e "$ini"
# The window manager places the window a moment after it shows.
stays_put() { window_geometry && local at="$WX $WY" && sleep 0.5 && window_geometry && [ "$at" = "$WX $WY" ]; }
poll 20 0 stays_put || true

# The page buttons, top to bottom, and the right half of the page each shows (the Screen page's preview
# left of it animates the mirror band's edge).
pages=(Screen:130 Mouse:190 Duzada:250 System:310)
page_shot() { window_geometry && screen_shot now && part now $((WX + 250)) $((WY + 105)) 220 245 "page-$1"; }
for entry in "${pages[@]}" Screen:130; do
  name=${entry%:*} y=${entry#*:}
  click_window 563 "$y"
  shown_again() { page_shot again && same_picture page-again "page-$1"; }
  if [ -e "$WORK/page-$name.png" ]; then
    check "back on the $name page it looks as before" poll 20 0.25 shown_again "$name"
  else
    sleep 0.5
    page_shot "$name"
    for other in "${pages[@]}"; do
      [ -e "$WORK/page-${other%:*}.png" ] && [ "${other%:*}" != "$name" ] || continue
      check "the $name page differs from the ${other%:*} page" different_pictures "page-$name" "page-${other%:*}"
    done
  fi
done

click_window 563 310 # System
sleep 0.5
click_window 42 156 # Disable Screen Saver
sleep 0.5
click_window 585 370 # Save & Run
check "Save & Run writes Option.ini" poll 40 0.5 test -s "$ini"
sleep 1
check "Option.ini holds every setting, the clicked box's too" \
  test "$(ini_entries)" = "$(printf '%s\n' "${expected[@]}")"
check "no file is left half-written beside it" test ! -e "$ini.saving"
click_window $((624 + 21)) $((2 + 8))
check "the close button ends the program" poll 40 0.5 program_ended
