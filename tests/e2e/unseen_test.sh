#!/usr/bin/env bash
# Nobody sees the water behind a window over the whole region, maximised or not: the program then makes
# no frames, and the water is back at full rate as soon as the window goes or is restored. Started with
# -start, so the settings window stays hidden.
source "$(dirname "$0")/lib.sh"
e2e_begin

region=(104 400 800 300)
column=(150 400 40 300) # a strip of the region for the frame rate
{ printf '[Screen]\nLeft=104\nRight=904\nTop=400\nBottom=700\nMirror=0\n[System]\nRun=1\n'
  printf '[Duzada]\nEnabled=1\nAmplitude=40\n[Mouse]\nMouseLeft=0\n'; } | orvo_write_options
start_program -start
check "the program runs hidden" probe wait-window "$TITLE" 20000

# Processor ticks (1/100 s) the program's process has used so far.
program_pid() { pgrep -f 'OrvoDuzada.exe' | head -1; }
ticks() { awk '{ print $14 + $15 }' "/proc/$(program_pid)/stat"; }
ticks_over() { # seconds
  local before after
  before=$(ticks); sleep "$1"; after=$(ticks)
  echo $((after - before))
}
rate_at_least() { # frames a second
  local seen
  seen=$(probe frame-rate "${column[@]}" 2 | sed -n 's/^frames_per_second=\([0-9.]*\).*/\1/p')
  echo "  $seen frames a second"
  awk -v seen="${seen:-0}" -v least="$1" 'BEGIN { exit !(seen >= least) }'
}

check "the water moves" rate_at_least 20
seen_ticks=$(ticks_over 4)
echo "  $seen_ticks ticks in 4 s with the water seen"

cover() { # x y w h
  wine "$APPDIR/probe.exe" open-window "duzada cover" "$@" >/dev/null 2>&1 &
  COVER_PID=$!
  probe wait-window "duzada cover" 10000 >/dev/null
}
uncover() { kill "$COVER_PID" 2>/dev/null || true; wait "$COVER_PID" 2>/dev/null || true; }

# A window over all of the region.
cover 60 360 900 380
sleep 1
covered_ticks=$(ticks_over 4)
echo "  $covered_ticks ticks in 4 s behind a window"
check "behind a window the program all but rests" test $((covered_ticks * 4)) -le "$seen_ticks"
uncover
sleep 0.5
check "the window gone, the water is back at once" rate_at_least 20

# A small window maximised: it covers the region only while maximised.
cover 600 100 200 150
check "a small window leaves the water moving" rate_at_least 20
probe post "duzada cover" 112 61488 >/dev/null # SC_MAXIMIZE
sleep 1
maximised_ticks=$(ticks_over 4)
echo "  $maximised_ticks ticks in 4 s behind a maximised window"
check "behind a maximised window the program all but rests" test $((maximised_ticks * 4)) -le "$seen_ticks"
probe post "duzada cover" 112 61728 >/dev/null # SC_RESTORE
sleep 0.5
check "restored, the water is back at once" rate_at_least 20
uncover
close_program
check "closing ends the program" program_ended
