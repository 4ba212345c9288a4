#!/usr/bin/env bash
# A desktop manager that starts while the water runs on the root window covers the root with its desktop
# window: the water moves onto that window, and clicks keep raising ripples there. Then it quits, and the
# water goes back to the root.
source "$(dirname "$0")/lib.sh"
x11_begin
mkdir -p "$HOME/Desktop" "$HOME/.config/pcmanfm/default"
printf '[*]\nwallpaper_mode=stretch\nwallpaper_common=1\nwallpaper=%s\nshow_wm_menu=0\n' "$WALLPAPER" \
  >"$HOME/.config/pcmanfm/default/desktop-items-0.conf"
printf '[Screen]\nLeft=0\nRight=1024\nTop=520\nBottom=768\nMirror=0\nIcon=0\n[Duzada]\nEnabled=0\n' | write_options
printf '[Mouse]\nMouseMove=0\nMouseLeft=1\nLeftStrength=100\n[System]\nRun=0\n' >>"$WORK/Option.ini"
start_program
check "the window is shown" poll 40 0.5 window_shown
sleep 1 # the capture is done, the mouse watcher started

# Left of the settings window, inside the region.
wallpaper_part wall-region 0 520 150 248
rippling() { screen_shot now && part now 0 520 150 248 region && different_pictures region wall-region; }
settled() { screen_shot now && part now 0 520 150 248 region && same_picture region wall-region; }
click_at 120 650
check "on the root a click raises ripples" poll 20 0.25 rippling
check "and they settle" poll 120 0.25 settled

background pcmanfm --desktop
manager=$!
check "the desktop manager shows its desktop window" poll 50 0.2 has_desktop_window
sleep 1
click_at 120 650
check "over the desktop window a click raises ripples" poll 20 0.25 rippling
check "and they settle" poll 120 0.25 settled

kill "$manager"
wait "$manager" 2>/dev/null || true
no_desktop_window() { ! has_desktop_window; }
check "the desktop window is gone" poll 20 0.25 no_desktop_window
sleep 1
click_at 120 650
check "back on the root a click raises ripples" poll 20 0.25 rippling
