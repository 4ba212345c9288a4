#!/usr/bin/env bash
# The signals that end a program on Linux (a session's end, `kill`, Ctrl+C, a closed terminal) end it as
# the end of a Windows session does: the program closes and takes its water off the desktop, where a
# program killed outright would leave its last frame on the root window.
source "$(dirname "$0")/lib.sh"
x11_begin
printf '[Screen]\nLeft=0\nRight=1024\nTop=600\nBottom=768\nMirror=0\nIcon=0\n[Duzada]\nEnabled=0\n' | write_options
printf '[Mouse]\nMouseMove=0\nMouseLeft=1\nLeftStrength=100\n[System]\nRun=0\n' >>"$WORK/Option.ini"
wallpaper_part water-wall 0 600 290 168
region_is() { screen_shot now && part now 0 600 290 168 water-now && "$@" water-now water-wall; }

for signal in TERM INT HUP; do
  start_program
  check "SIG$signal: the window is shown" poll 40 0.5 window_shown
  sleep 1 # the mouse watcher starts
  click_at 120 700
  check "SIG$signal: a click raises a ripple" poll 20 0.25 region_is different_pictures
  kill -"$signal" "$PROGRAM_PID"
  check "SIG$signal: the program ends" poll 20 0.25 program_ended
  check "SIG$signal: and leaves the wallpaper where the water was" poll 8 0.25 region_is same_picture
  wait "$PROGRAM_PID" 2>/dev/null || true
done
