#!/usr/bin/env bash
# The effect on the screen: the automatic wave moves the picture inside the region and nothing outside it,
# and a left click raises a ripple where it lands. Started with -start, so the window stays hidden.
source "$(dirname "$0")/lib.sh"
e2e_begin

# The region and the strips of screen around it (x y w h); the taskbar is at the bottom from y 748.
region=(104 400 800 300)
outside=("top 0 0 1024 400" "left 0 400 104 300" "right 904 400 120 300" "bottom 0 700 1024 48")
region_options() {
  printf '[Screen]\nLeft=104\nRight=904\nTop=400\nBottom=700\nMirror=0\n[System]\nRun=1\n'
}

{ region_options; printf '[Duzada]\nEnabled=1\nAmplitude=40\n[Mouse]\nMouseLeft=0\n'; } | orvo_write_options
start_program -start
check "the program runs hidden" probe wait-window "$TITLE" 20000
wallpaper_part wall-region "${region[@]}"
region_differs_from() { shot now "${region[@]}" && different_pictures now "$1"; }
check "the wave changes the region" poll 40 0.5 region_differs_from wall-region
cp "$APPDIR/now.png" "$APPDIR/first.png"
check "and keeps changing it" poll 40 0.5 region_differs_from first
for round in 1 2 3; do
  check "outside the region the screen is the wallpaper ($round)" outside_untouched
  sleep 0.5
done
close_program
check "closing ends the program" program_ended

# No wave, left clicks on: still water until a click, then a ripple around the click point.
{ region_options; printf '[Duzada]\nEnabled=0\n[Mouse]\nMouseLeft=1\nLeftStrength=100\n'; } | orvo_write_options
start_program -start
check "the program runs hidden again" probe wait-window "$TITLE" 20000
sleep 2 # the hook and the render thread start
region_is_wallpaper() { shot now "${region[@]}" && same_picture now wall-region; }
check "without a click the water is still: the region shows the wallpaper" region_is_wallpaper
# Away from the region's middle, so a ripple upside down or mirrored would land elsewhere.
cx=300 cy=480
probe click $cx $cy >/dev/null
region_changed() { shot now "${region[@]}" && different_pictures now wall-region; }
check "a left click raises a ripple" poll 40 0.25 region_changed
# The changed pixels' bounding box, WxH+X+Y within the region, must hold the click point.
box=$(convert "$APPDIR/now.png" "$APPDIR/wall-region.png" -compose difference -composite -threshold 0 \
  -format '%@' info:)
IFS='x+' read -r bw bh bx by <<<"$box"
px=$((cx - region[0])) py=$((cy - region[1]))
echo "  changed $box, click at $px,$py in the region"
check "the ripple is around the click point" test "$bx" -le $px -a $px -lt $((bx + bw)) -a "$by" -le $py -a $py -lt $((by + bh))
# Lit water shows a ring's faint edge too, and the first picture may come a few frames late: small means
# well short of the region's 800 x 300.
check "the ripple starts small" test "$bw" -lt 400 -a "$bh" -lt 250
check "outside the region the screen is still the wallpaper" outside_untouched
close_program
check "closing ends this one too" program_ended
