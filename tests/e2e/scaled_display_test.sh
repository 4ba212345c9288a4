#!/usr/bin/env bash
# The settings window on a 150 % display (144 dpi): one and a half times as large, still cut to its
# outline, its page buttons and Save & Run answering where they are drawn, and the desktop effect on
# exactly its region in real screen pixels.
source "$(dirname "$0")/lib.sh"
e2e_begin

# The display's scale is read by every process at its start; the shared prefix goes back to 100 % after.
set_dpi() { # dots per inch
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
scaled_end() {
  local code=$?
  set_dpi 96
  (exit $code) # e2e_end reports the script's own outcome
  e2e_end
}
trap scaled_end EXIT
set_dpi 144

# The window is centred, 1019 x 597 from 2,85 on the 1024 x 768 desktop; the region lies below it.
region=(100 690 600 50)
outside=("above 100 686 600 4" "left 96 690 4 50" "right 700 690 4 50" "below 100 740 600 4")
orvo_write_options <<'INI'
[Screen]
Left=100
Right=700
Top=690
Bottom=740
Mirror=0
[Duzada]
Enabled=1
Amplitude=40
INI
start_program
check "the window appears" probe wait-window "$TITLE" 20000
check "the window is shown" becomes_visible 1
window_origin
check "the window is 1.5 times 679 x 398" bash -c "wine '$APPDIR/probe.exe' find-window '$TITLE' 2>/dev/null | grep -q ' 1019 597 '"

check_window_outline 1019 597 450 300

# The page area is 10,104 472x246 in the layout: 15,156 708x369 on the screen.
page_shot() { shot "$1" $((WX + 15)) $((WY + 156)) 708 369; }
page_settled() { page_shot before && sleep 0.3 && page_shot now && same_picture before now; }
page_left() { page_settled && different_pictures now "$1"; }
poll 20 0.5 page_settled && cp "$APPDIR/now.png" "$APPDIR/page-first.png"
previous=page-first
# Each tab's middle, 483+97 and 103+30+60k in the layout, times 1.5.
for entry in "Mouse 1" "Duzada 2" "System 3"; do
  read -r name k <<<"$entry"
  click_window $(((483 + 97) * 3 / 2)) $(((103 + 30 + 60 * k) * 3 / 2))
  check "the $name button, clicked where it is drawn, turns the page" poll 20 0.5 page_left "$previous"
  cp "$APPDIR/now.png" "$APPDIR/page-$name.png"
  previous=page-$name
done

# Save & Run, 518,352 135x37 in the layout: it writes every setting and starts the effect.
ini="$APPDIR/Option.ini"
click_window $(((518 + 67) * 3 / 2)) $(((352 + 18) * 3 / 2))
saved() { grep -q '^Refresh=' "$ini"; }
check "Save & Run, clicked where it is drawn, saves the settings" poll 40 0.5 saved

wallpaper_part wall-region "${region[@]}"
region_moves() { shot now "${region[@]}" && different_pictures now wall-region; }
check "the wave moves the region" poll 40 0.5 region_moves
edges_reached() { # the water reaches each edge row and column of the region
  shot now "${region[@]}" || return 1
  local w=${region[2]} h=${region[3]} part
  for part in "${w}x1+0+0" "${w}x1+0+$((h - 1))" "1x${h}+0+0" "1x${h}+$((w - 1))+0"; do
    convert "$APPDIR/now.png" -crop "$part" +repage "$APPDIR/edge-now.png"
    convert "$APPDIR/wall-region.png" -crop "$part" +repage "$APPDIR/edge-wall.png"
    different_pictures edge-now edge-wall || return 1
  done
}
check "the water reaches the region's edges" poll 40 0.5 edges_reached
for round in 1 2 3; do
  check "just outside the region the screen is the wallpaper ($round)" outside_untouched
  sleep 0.5
done
close_program
check "closing removes the window" no_window
