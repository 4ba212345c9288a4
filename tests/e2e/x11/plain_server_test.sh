#!/usr/bin/env bash
# A plainer server: no shared memory, no composite, damage, screen-saver or RandR extension, a wallpaper
# on the root window that no property names, no tray host. The pixels travel through the connection, the
# capture reads the screen itself, and a hidden start shows the window, which nothing could bring back
# otherwise.
XVFB_EXTRA="-extension MIT-SHM -extension Composite -extension DAMAGE -extension MIT-SCREEN-SAVER -extension RANDR"
ROOT_PICTURE=plain
source "$(dirname "$0")/lib.sh"
x11_begin
for extension in MIT-SHM Composite DAMAGE MIT-SCREEN-SAVER RANDR; do
  check "the server has no $extension" bash -c "! xdpyinfo | grep -qx '    $extension'"
done
check "no property names the wallpaper" bash -c "! xprop -root _XROOTPMAP_ID | grep -q pixmap"

printf '[Screen]\nLeft=0\nRight=1024\nTop=600\nBottom=768\nMirror=0\n[Duzada]\nEnabled=1\nAmplitude=40\n[System]\nRun=1\n' \
  | write_options
start_program -start
check "without a tray host the hidden start shows the window" poll 40 0.5 window_shown
sleep 2
screen_shot first
window_geometry
check "the window is painted" test "$(pixel first $((WX + WW / 2)) $((WY + WH / 2)))" != \
  "$(wallpaper_pixel $((WX + WW / 2)) $((WY + WH / 2)))"
check "its corner shows the desktop" test "$(pixel first "$WX" "$WY")" = "$(wallpaper_pixel "$WX" "$WY")"
sleep 1
screen_shot second
part first 0 640 1024 128 water-first; part second 0 640 1024 128 water-second
wallpaper_part water-wall 0 640 1024 128
check "the water moves" different_pictures water-first water-second
part second 0 0 160 590 seen-left; wallpaper_part wall-left 0 0 160 590
check "outside the region the screen is the wallpaper" same_picture seen-left wall-left
# Minimised by the window manager, the window comes back when a second start hands over.
xdotool windowminimize "$(main_window)"
check "the window manager minimises the window" poll 20 0.25 window_hidden
second_start() { local code=0; timeout 20 "$APP" >/dev/null 2>&1 || code=$?; [ $code -eq 0 ]; }
check "a second start ends by itself" second_start
check "and the first shows its window again" poll 20 0.5 window_shown
click_window $((624 + 21)) $((2 + 8))
check "the close button ends the program" poll 40 0.5 program_ended
