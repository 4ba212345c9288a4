#!/usr/bin/env bash
# A desktop manager draws the wallpaper and a column of icons in a desktop window of its own: the water is
# painted on that window, around the icons outside the region, and nowhere else. "Reflect Desktop Icon"
# takes the icons inside the region into the water, read from the manager's window whatever covers it:
# a window over an icon while the program starts leaves no trace in the water once it is gone.
source "$(dirname "$0")/lib.sh"
x11_begin
mkdir -p "$HOME/Desktop" "$HOME/.config/pcmanfm/default"
for n in 1 2 3 4 5 6; do echo "note $n" >"$HOME/Desktop/note$n.txt"; done
printf '[*]\nwallpaper_mode=stretch\nwallpaper_common=1\nwallpaper=%s\ndesktop_fg=#ffffff\n' "$WALLPAPER" \
  >"$HOME/.config/pcmanfm/default/desktop-items-0.conf"
printf 'show_wm_menu=0\nshow_documents=0\nshow_trash=0\nshow_mounts=0\n' \
  >>"$HOME/.config/pcmanfm/default/desktop-items-0.conf"
background pcmanfm --desktop
check "the desktop manager shows its desktop window" poll 50 0.2 has_desktop_window
# The icons stand in a column at the left, the last one inside the region (from row 520 down).
icons_drawn() { screen_shot desktop && part desktop 0 520 160 248 icons && wallpaper_part wall-icons 0 520 160 248 &&
  different_pictures icons wall-icons; }
check "the desktop manager draws the icons" poll 50 0.2 icons_drawn
sleep 1
screen_shot desktop

options() { # Icon
  printf '[Screen]\nLeft=0\nRight=1024\nTop=520\nBottom=768\nMirror=0\nIcon=%s\n' "$1"
  printf '[Duzada]\nEnabled=0\n[Mouse]\nMouseMove=0\nMouseLeft=1\nLeftStrength=100\n[System]\nRun=0\n'
}
# The region and what lies outside it, left of the settings window.
region() { part "$1" 0 520 150 248 "$2"; }
above() { part "$1" 0 0 150 515 "$2"; }
region desktop desktop-region
above desktop desktop-above
wallpaper_part wall-region 0 520 150 248
cover_shown() { xdotool search --name '^a cover$' >/dev/null 2>&1; }

for icon in 0 1; do
  options $icon | write_options
  xmessage -geometry 150x60+5+545 "a cover" >/dev/null 2>&1 & cover=$!
  poll 40 0.25 cover_shown || true
  start_program
  check "Icon=$icon: the window is shown" poll 40 0.5 window_shown
  sleep 1 # the capture is done, the mouse watcher started
  kill $cover; wait $cover 2>/dev/null || true
  click_at 120 650
  ripples() { screen_shot moving && region moving moving-region && different_pictures moving-region desktop-region; }
  check "Icon=$icon: a click raises ripples on the desktop window" poll 20 0.25 ripples
  above moving moving-above
  check "Icon=$icon: the icons outside the region stay as drawn" same_picture moving-above desktop-above
  # Settled, the water is the captured picture itself.
  settled() { screen_shot still && region still still-region && same_picture still-region "$1"; }
  if [ $icon = 0 ]; then
    check "Icon=0: the settled water is the wallpaper without the icons" poll 120 0.25 settled wall-region
  else
    check "Icon=1: the settled water holds the icons as the manager draws them" poll 120 0.25 settled desktop-region
  fi
  above still still-above
  check "Icon=$icon: nothing is painted outside the region" same_picture still-above desktop-above
  click_window $((624 + 21)) $((2 + 8))
  check "Icon=$icon: the close button ends the program" poll 40 0.5 program_ended
  gone() { screen_shot closed && region closed closed-region && same_picture closed-region desktop-region; }
  check "Icon=$icon: closing gives the desktop manager its window back" poll 20 0.25 gone
done
