#!/usr/bin/env bash
# Another wallpaper while the program runs: the root's property changes and the still water shows the new
# picture. Quick changes one after the other (each freeing the pixmap before) and a property naming no
# pixmap at all leave the program running with a defined picture.
source "$(dirname "$0")/lib.sh"
x11_begin
printf '[Screen]\nLeft=0\nRight=1024\nTop=600\nBottom=768\nMirror=0\nIcon=0\n[Duzada]\nEnabled=0\n[System]\nRun=0\n' \
  | write_options
start_program
check "the window is shown" poll 40 0.5 window_shown

# Still water is the captured picture itself.
water_is() { # wallpaper file
  convert "$1" -crop 290x168+0+600 +repage "$WORK/expected.png" &&
    screen_shot now && part now 0 600 290 168 water && same_picture water expected; }
check "the still water is the first wallpaper" poll 20 0.25 water_is "$WALLPAPER"

for n in 2 3 4; do
  convert -size "$SIZE" gradient:"#$((n * 2))0$((n + 3))020"-'#f0e0c0' -depth 8 -type truecolor "$WORK/wall$n.png"
done
hsetroot -full "$WORK/wall2.png" >/dev/null
check "after a change the still water is the new wallpaper" poll 40 0.25 water_is "$WORK/wall2.png"
part now 0 0 160 590 seen-left; convert "$WORK/wall2.png" -crop 160x590+0+0 +repage "$WORK/wall2-left.png"
check "outside the region the new wallpaper shows" same_picture seen-left wall2-left

hsetroot -full "$WORK/wall3.png" >/dev/null; hsetroot -full "$WORK/wall4.png" >/dev/null
check "after quick changes the water is the last wallpaper" poll 40 0.25 water_is "$WORK/wall4.png"

# A property left naming a pixmap that is gone: the program reads the screen instead and keeps running.
xprop -root -f _XROOTPMAP_ID 32c -set _XROOTPMAP_ID 4194303
xprop -root -f ESETROOT_PMAP_ID 32c -set ESETROOT_PMAP_ID 4194303
sleep 1
running() { ! program_ended; }
check "a property naming no pixmap leaves the program running" running
check "and its water shows what the screen showed" poll 40 0.25 water_is "$WORK/wall4.png"
hsetroot -full "$WORK/wall2.png" >/dev/null
check "and the next wallpaper is taken again" poll 40 0.25 water_is "$WORK/wall2.png"
click_window $((624 + 21)) $((2 + 8))
check "the close button ends the program" poll 40 0.5 program_ended
