#!/usr/bin/env bash
# Another program stops serving its queue: the capture neither waits for it nor leaves anything hidden.
source "$(dirname "$0")/lib.sh"
e2e_begin

# A band below the settings window, clear of the other program's windows at the top.
region=(0 600 1024 140)
printf '[Screen]\nLeft=0\nRight=1024\nTop=600\nBottom=740\nMirror=0\n[Duzada]\nEnabled=1\nAmplitude=40\n' |
  orvo_write_options
wallpaper_part wall-region "${region[@]}"

HUNG_PIDS=()
stop_hung() {
  local pid
  for pid in "${HUNG_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
}
shown() { probe find-window "$1" | grep -q visible=1; }
hung() { probe is-hung "$1"; }
minimise() { click_window $((599 + 12)) $((2 + 8)); }
region_moves() { shot now "${region[@]}" && different_pictures now wall-region; }

# A program with one window that no longer answers and one that does, then ours starting beside it.
run_beside() { # title of the hung window, how its hang is met
  local title=$1 how=$2
  wine "$APPDIR/probe.exe" hung-window "$title" 120 >/dev/null 2>&1 &
  HUNG_PIDS+=($!)
  check "$how: the other program's windows are up" poll 40 0.5 shown "$title answering"
  [ "$how" = known ] && check "$how: the system calls one of them hung" poll 40 0.5 hung "$title"
  start_program
  check "$how: the settings window is shown" becomes_visible 1
  minimise
  check "$how: it answers its minimise button" becomes_visible 0
  probe post "$TITLE" 8038 >/dev/null
  check "$how: and the message that shows it" becomes_visible 1
  check "$how: the water starts" poll 40 0.5 region_moves
  check "$how: the hung window is where it was" shown "$title"
  check "$how: the answering window is back" poll 20 0.5 shown "$title answering"
  close_program
  check "$how: closing ends the program" program_ended
}

# Known as hung: left alone. Not yet known: asked to hide and show, never waited for.
run_beside "duzada hung" known
run_beside "duzada stalled" unnoticed
stop_hung
