#!/usr/bin/env bash
# Another wallpaper while the program runs: the root's property changes and the program captures the
# desktop again, which the Screen page's preview of the captured desktop shows. Quick changes one after
# the other (each freeing the pixmap before) and a property naming no pixmap at all leave the program
# running with a defined picture.
source "$(dirname "$0")/lib.sh"
x11_begin
printf '[Screen]\nLeft=0\nRight=1024\nTop=600\nBottom=768\nMirror=0\nIcon=0\n[Duzada]\nEnabled=0\n[System]\nRun=0\n' \
  | write_options
start_program
check "the window is shown" poll 40 0.5 window_shown

check "the preview shows the first, blue wallpaper" poll 20 0.25 preview_is b
wall() { convert -size "$SIZE" gradient:"$2"-'#f0f0f0' -depth 8 -type truecolor "$WORK/$1.png"; }
wall red '#c01010'; wall green '#10a010'; wall blue '#1010c0'

hsetroot -full "$WORK/red.png" >/dev/null
check "after a change the red wallpaper is captured" poll 40 0.25 preview_is r
part now 0 0 160 590 seen-left; convert "$WORK/red.png" -crop 160x590+0+0 +repage "$WORK/red-left.png"
check "outside the region the new wallpaper shows" same_picture seen-left red-left

hsetroot -full "$WORK/blue.png" >/dev/null; hsetroot -full "$WORK/green.png" >/dev/null
check "after quick changes the last, green wallpaper is captured" poll 40 0.25 preview_is g

# A property left naming a pixmap that is gone: the program reads the screen instead and keeps running.
xprop -root -f _XROOTPMAP_ID 32c -set _XROOTPMAP_ID 4194303
xprop -root -f ESETROOT_PMAP_ID 32c -set ESETROOT_PMAP_ID 4194303
running() { ! program_ended; }
sleep 1
check "a property naming no pixmap leaves the program running" running
check "and it captures what the screen shows" poll 40 0.25 preview_is g
hsetroot -full "$WORK/red.png" >/dev/null
check "the next wallpaper is captured again" poll 40 0.25 preview_is r
click_window $((624 + 21)) $((2 + 8))
check "the close button ends the program" poll 40 0.5 program_ended
