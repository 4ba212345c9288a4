#!/usr/bin/env bash
# Another screen size (RandR) reaches the program as a display change does on Windows: it measures the
# desktop again and captures it again. The wallpaper is painted on the root window with no property
# naming it, so only the display change can make the program see the new one; the Screen page's preview
# of the captured desktop tells whether it did.
ROOT_PICTURE=plain
source "$(dirname "$0")/lib.sh"
x11_begin
printf '[Screen]\nLeft=0\nRight=1024\nTop=600\nBottom=700\nMirror=0\nIcon=0\n[Duzada]\nEnabled=0\n[System]\nRun=0\n' \
  | write_options
start_program
check "the window is shown" poll 40 0.5 window_shown
water_is() { # picture file
  convert "$1" -crop 290x100+0+600 +repage "$WORK/expected.png" &&
    screen_shot now && part now 0 600 290 100 water && same_picture water expected; }
check "the still water is the wallpaper" poll 20 0.25 water_is "$WALLPAPER"

convert -size "$SIZE" gradient:'#602020'-'#f0e0c0' -depth 8 -type truecolor "$WORK/second.png"
display -window root "$WORK/second.png" >/dev/null 2>&1 || true
sleep 1
# The preview shows the desktop's top left: blue in the first wallpaper, red in the second, green in the
# third. Nor does it hold the settings window itself, hidden while the screen is read: a row of the preview
# where the window would be is one colour of the wallpaper's vertical gradient.
preview_without_window() { window_geometry && screen_shot now && part now $((WX + 70)) $((WY + 200)) 100 1 row &&
  [ "$(convert "$WORK/row.png" -format '%[fx:standard_deviation < 0.02]' info:)" = 1 ]; }
check "a new picture on the root alone is not captured" preview_is b
xrandr --fb 1024x700 >/dev/null 2>&1 || true
check "the screen is smaller" bash -c "xdpyinfo | grep -q 'dimensions: *1024x700'"
check "after the screen's change the desktop is captured again" poll 40 0.25 preview_is r
check "the capture does not hold the settings window" preview_without_window
check "and the still water is the new picture" poll 40 0.25 water_is "$WORK/second.png"
convert -size "$SIZE" gradient:'#206020'-'#c0f0c0' -depth 8 -type truecolor "$WORK/third.png"
display -window root "$WORK/third.png" >/dev/null 2>&1 || true
xrandr --fb 1024x768 >/dev/null 2>&1 || true
check "the screen is whole again" bash -c "xdpyinfo | grep -q 'dimensions: *1024x768'"
# The close button is clicked only once that capture has shown the window again.
check "and the desktop is captured once more" poll 40 0.25 preview_is g
running() { ! program_ended; }
check "the program runs on" running
click_window $((624 + 21)) $((2 + 8))
check "the close button ends the program" poll 40 0.5 program_ended
