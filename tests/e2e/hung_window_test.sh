#!/usr/bin/env bash
# Another program stops serving its queue: the capture neither waits for it nor leaves anything hidden.
source "$(dirname "$0")/lib.sh"
e2e_begin

HUNG="duzada hung"
# A band below the settings window, clear of the two other windows at the top.
region=(0 600 1024 140)
printf '[Screen]\nLeft=0\nRight=1024\nTop=600\nBottom=740\nMirror=0\n[Duzada]\nEnabled=1\nAmplitude=40\n' |
  orvo_write_options

wine "$APPDIR/probe.exe" hung-window "$HUNG" 120 >/dev/null 2>&1 &
HUNG_PID=$!
stop_hung() { kill "$HUNG_PID" 2>/dev/null || true; wait "$HUNG_PID" 2>/dev/null || true; }
shown() { probe find-window "$1" | grep -q visible=1; }
check "the other program's windows are up" poll 40 0.5 shown "$HUNG answering"
# Hung in the system's eyes too, so both ways of not answering are met: asked and never answering, or
# known as hung and left alone.
hung() { probe is-hung "$HUNG"; }
check "one of them no longer answers" poll 40 0.5 hung

start_program
check "the settings window is shown" becomes_visible 1
answers() { timeout 20 wine "$APPDIR/probe.exe" send "$TITLE" 0 >/dev/null 2>&1; }
check "the settings window answers" answers
wallpaper_part wall-region "${region[@]}"
region_moves() { shot now "${region[@]}" && different_pictures now wall-region; }
check "the water starts" poll 40 0.5 region_moves
check "the hung program's window is where it was" shown "$HUNG"
check "the answering program's window is back" poll 20 0.5 shown "$HUNG answering"
check "the desktop is back" poll 20 0.5 shown "Program Manager"
close_program
check "closing ends the program" program_ended
stop_hung
