#!/usr/bin/env bash
# Under a compositing manager, which draws the root's background picture behind every window and not what
# is drawn on the root: the water moves in the region inside that picture, an ordinary window stays over
# it, and the wallpaper's properties and picture are back once the program ends. A killed run leaves its
# last frame showing, never a black screen, and the next start puts the wallpaper back.
source "$(dirname "$0")/lib.sh"
x11_begin
printf '[Screen]\nLeft=0\nRight=1024\nTop=600\nBottom=768\nMirror=0\nIcon=0\n[Duzada]\nEnabled=1\nAmplitude=40\n' \
  | write_options
printf '[System]\nRun=0\n' >>"$WORK/Option.ini"
background xmessage -geometry 300x80+300+650 "an ordinary window"
wallpaper_properties() { xprop -root _XROOTPMAP_ID ESETROOT_PMAP_ID; }
ORIGINAL=$(wallpaper_properties)
original_properties() { [ "$(wallpaper_properties)" = "$ORIGINAL" ]; }
water_properties() { ! original_properties && ! xprop -root _XROOTPMAP_ID | grep -q 'not found'; }

region() { part "$1" 0 600 290 168 "$2"; }
# Outside the region and the settings window: strips left and right of it, and the band above the region.
strips=("left 0 30 160 560" "right 870 30 154 560" "between 160 590 864 8")
outside_is_wallpaper() { # picture
  local strip name x y w h
  for strip in "${strips[@]}"; do
    read -r name x y w h <<<"$strip"
    part "$1" "$x" "$y" "$w" "$h" "$1-$name"; wallpaper_part "wall-$name" "$x" "$y" "$w" "$h"
    same_picture "$1-$name" "wall-$name" || return 1
  done
}
wallpaper_part wall-region 0 600 290 168
water_moves() {
  screen_shot first && sleep 0.3 && screen_shot second && region first first-region &&
    region second second-region && different_pictures first-region wall-region &&
    different_pictures first-region second-region
}
wallpaper_shown() { screen_shot shown && region shown shown-region && same_picture shown-region wall-region; }
close_program() { click_window $((624 + 21)) $((2 + 8)) && poll 40 0.5 program_ended; }
not_black() { # picture
  [ "$(convert "$WORK/$1.png" -colorspace gray -format '%[fx:mean > 0.1 ? 1 : 0]' info:)" = 1 ]
}

for compositor in xcompmgr picom; do
  case $compositor in
    xcompmgr) background xcompmgr ;;
    picom) background picom --backend xrender --config /dev/null ;;
  esac
  COMPOSITOR_PID=$!
  compositor_runs() { xdotool search --name "^$compositor\$" >/dev/null 2>&1; }
  check "$compositor: runs" poll 50 0.1 compositor_runs
  start_program
  check "$compositor: the window is shown" poll 40 0.5 window_shown
  check "$compositor: the water moves in the region" poll 20 0.25 water_moves
  check "$compositor: the wallpaper properties name the water" water_properties
  check "$compositor: outside the region the wallpaper shows" outside_is_wallpaper second
  part first 305 655 290 70 over-first; part second 305 655 290 70 over-second
  check "$compositor: the ordinary window stays over the water" same_picture over-first over-second
  check "$compositor: the close button ends the program" close_program
  check "$compositor: the wallpaper properties are the original ones" original_properties
  check "$compositor: the wallpaper shows in the region again" poll 20 0.25 wallpaper_shown

  start_program
  check "$compositor: started again, the water moves" poll 40 0.25 water_moves
  kill -9 "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  sleep 0.5 # the compositor has drawn what is left
  screen_shot killed
  region killed killed-region
  check "$compositor: after kill -9 the region is not black" not_black killed-region
  check "$compositor: after kill -9 the wallpaper shows outside the region" outside_is_wallpaper killed
  start_program
  check "$compositor: the next start shows the water again" poll 40 0.25 water_moves
  check "$compositor: and ends with the original wallpaper properties" eval 'close_program && original_properties'
  kill "$COMPOSITOR_PID"; wait "$COMPOSITOR_PID" 2>/dev/null || true
  # Without a compositor the root's own background shows: the wallpaper again.
  check "$compositor: gone, the root's own background is the wallpaper" poll 20 0.25 wallpaper_shown
done

# Another wallpaper while the water shows: the program takes it up, the water moves over it, and it is the
# one left when the program ends.
background xcompmgr
compositor=xcompmgr
check "xcompmgr: runs again" poll 50 0.1 compositor_runs
start_program
check "the water moves before the wallpaper changes" poll 40 0.25 water_moves
check "the preview shows the blue wallpaper" poll 20 0.25 preview_is b
WALLPAPER="$WORK/red.png"
convert -size "$SIZE" gradient:'#c01010'-'#f0f0f0' -depth 8 -type truecolor "$WALLPAPER"
hsetroot -full "$WALLPAPER" >/dev/null
check "after the change the red wallpaper is captured" poll 40 0.25 preview_is r
wallpaper_part wall-region 0 600 290 168
check "the water moves over the red wallpaper" poll 40 0.25 water_moves
# The red picture, as the record of the water names it: the properties may name the water already by the
# time anyone outside could read them.
RED=$(xprop -root -f _ORVO_DUZADA_WATER 32x ': $1' _ORVO_DUZADA_WATER | sed -n 's/.*: *\(0x[0-9a-f]*\).*/\1/p')
check "the record names the red picture behind the water" test -n "$RED"
both_name() { [ "$(wallpaper_properties | grep -c "# $1\$")" = 2 ]; } # pixmap
check "outside the region the red wallpaper shows" outside_is_wallpaper second
check "the close button ends the program" close_program
check "the red wallpaper's properties are left" both_name "$RED"
check "the red wallpaper shows in the region" poll 20 0.25 wallpaper_shown

# The screen grows while the water shows: the picture behind every window grows with it, where one of the
# old size would leave the new rows showing the picture's top again.
xrandr --fb 1024x700 >/dev/null 2>&1 || true
check "the screen is smaller" bash -c "xdpyinfo | grep -q 'dimensions: *1024x700'"
start_program
check "on the smaller screen the water moves" poll 40 0.25 water_moves
xrandr --fb 1024x768 >/dev/null 2>&1 || true
check "the screen is whole again" bash -c "xdpyinfo | grep -q 'dimensions: *1024x768'"
mean_of() { convert "$WORK/$1.png" -format '%[fx:mean]' info:; }
# The new rows right of the settings window: the water there is the wallpaper's bottom, not its top.
new_rows_are_water() {
  screen_shot grown && part grown 700 705 300 60 grown-rows && wallpaper_part wall-rows 700 705 300 60 &&
    awk -v a="$(mean_of grown-rows)" -v b="$(mean_of wall-rows)" 'BEGIN { exit !(a - b < 0.05 && b - a < 0.05) }'
}
check "the rows the screen gained show water over the wallpaper" poll 40 0.25 new_rows_are_water
check "the close button ends the program" close_program

# A setter that writes its two properties one at a time, a second apart (here with the picture the water
# stands in for): the water shows on, and the properties left at the end both name that picture.
behind=$(xprop -root _XROOTPMAP_ID | sed -n 's/.*# *\(0x[0-9a-f]*\).*/\1/p')
check "the wallpaper has a picture" test -n "$behind"
start_program
check "before the slow setter the water moves" poll 40 0.25 water_moves
xprop -root -f _XROOTPMAP_ID 32c -set _XROOTPMAP_ID "$((behind))"
sleep 1
xprop -root -f ESETROOT_PMAP_ID 32c -set ESETROOT_PMAP_ID "$((behind))"
sleep 1
check "after the slow setter the water moves" poll 40 0.25 water_moves
check "the close button ends the program" close_program
check "both properties name the setter's picture" both_name "$behind"
