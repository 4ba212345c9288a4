#!/usr/bin/env bash
# Mirror mode: once the ripples of a click have died down, the region shows the band of the same height
# above it upside down, pixel for pixel. The wallpaper gives every row and column its own colour, so a band
# one row off or the right way up shows.
source "$(dirname "$0")/lib.sh"
x11_begin
convert -size "$SIZE" xc: -channel R -fx '(j % 256) / 255' -channel G -fx 'floor(j / 256) / 3' \
  -channel B -fx '(i % 256) / 255' +channel -depth 8 -type truecolor "$WORK/rows.png"
WALLPAPER="$WORK/rows.png"
hsetroot -full "$WALLPAPER" >/dev/null
printf '[Screen]\nLeft=0\nRight=1024\nMirror Top=600\nMirror Bottom=768\nMirror=1\nIcon=0\nPerspective=50\n' | write_options
printf '[Duzada]\nEnabled=0\n[Mouse]\nMouseMove=0\nMouseLeft=1\nLeftStrength=100\n[System]\nRun=0\n' >>"$WORK/Option.ini"
start_program
check "the window is shown" poll 40 0.5 window_shown
sleep 1 # the mouse watcher starts
click_at 500 700
convert "$WALLPAPER" -crop 1024x168+0+432 +repage -flip "$WORK/band-flipped.png"
ripples() { screen_shot now && part now 0 600 1024 168 water && different_pictures water band-flipped; }
check "a click raises ripples" poll 20 0.25 ripples
settled() { screen_shot now && part now 0 600 1024 168 water && same_picture water band-flipped; }
check "the settled water is the band above it upside down, pixel for pixel" poll 120 0.25 settled
part now 0 0 160 590 seen-left; wallpaper_part wall-left 0 0 160 590
check "above the region the wallpaper is untouched" same_picture seen-left wall-left
click_window $((624 + 21)) $((2 + 8))
check "the close button ends the program" poll 40 0.5 program_ended
