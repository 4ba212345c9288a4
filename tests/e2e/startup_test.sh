#!/usr/bin/env bash
# Start-up rules of the Windows build: which command lines end at once, the window, the hand-over.
source "$(dirname "$0")/lib.sh"
e2e_begin
ini="$APPDIR/Option.ini"

check "a foreign argument ends at once" ends_at_once /foo
check "two arguments end at once" ends_at_once -start -start
check "letter case counts" ends_at_once -START
printf '[System]\r\nRun=0\r\n' > "$ini"
check "-start with Run=0 ends at once" ends_at_once -start
rm -f "$ini"
check "-start without Option.ini ends at once" ends_at_once -start
check "none of these made a window" no_window

start_program
check "no argument makes the window" probe wait-window "$TITLE" 20000
check "the window is shown" becomes_visible 1
check "the window is 679x398 in the middle of the screen" bash -c "wine '$APPDIR/probe.exe' find-window '$TITLE' 2>/dev/null | grep -q ' 172 185 679 398'"
check "a second instance ends at once" ends_at_once
check "still one window" test "$(probe window-count "$TITLE")" = "1"
check "loading did not write Option.ini" test ! -e "$ini"
close_program
check "closing removes the window" no_window

printf '[System]\r\nRun=1\r\n' > "$ini"
start_program -start
check "-start with Run=1 makes a window" probe wait-window "$TITLE" 20000
check "it stays hidden" window_visible 0
check "a second instance hands over and ends" ends_at_once
sleep 1
check "the hand-over shows the window" becomes_visible 1
close_program
