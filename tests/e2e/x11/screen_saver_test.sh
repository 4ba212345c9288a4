#!/usr/bin/env bash
# The server's own screen saver (a patterned window over the screen after three seconds without input) and
# "Disable Screen Saver": checked, the saver stays away while the program runs; unchecked, it comes.
source "$(dirname "$0")/lib.sh"
x11_begin
xset s 3 3
xset s noblank
# A strip left of the settings window shows the wallpaper unless the saver is on.
wallpaper_part wall-strip 0 30 150 500
light() { screen_shot now && part now 0 30 150 500 strip && same_picture strip wall-strip; }
dark() { ! light; }
check "without the program the saver comes" poll 40 0.25 dark

for disable in 1 0; do
  printf '[Screen]\nLeft=0\nRight=1024\nTop=600\nBottom=768\n[Duzada]\nEnabled=0\n[System]\nRun=0\nScreenSaver=%s\n' \
    "$disable" | write_options
  xdotool mousemove 5 5 # wakes the screen
  start_program
  check "ScreenSaver=$disable: the window is shown" poll 40 0.5 window_shown
  if [ $disable = 1 ]; then
    sleep 9 # three times the saver's timeout without input
    check "Disable Screen Saver checked: the saver stays away" light
  else
    check "Disable Screen Saver unchecked: the saver comes" poll 40 0.25 dark
  fi
  xdotool mousemove 6 6
  poll 20 0.25 light || true
  click_window $((624 + 21)) $((2 + 8))
  check "ScreenSaver=$disable: the close button ends the program" poll 40 0.5 program_ended
done
