#!/usr/bin/env bash
# Minimise to the tray and back, the start-up registration written on close, and logoff.
source "$(dirname "$0")/lib.sh"
e2e_begin
ini="$APPDIR/Option.ini"
RUN_KEY='Software\Microsoft\Windows\CurrentVersion\Run'
wanted="\"$APP\" -start"
minimise() { click_window $((599 + 12)) $((2 + 8)); }
close_button() { click_window $((624 + 21)) $((2 + 8)); }
registration() { probe reg-read "$RUN_KEY" "$TITLE"; }
gone_and_ended() { probe wait-gone "$TITLE" 1000 >/dev/null && program_ended; }

orvo_write_options <<'INI'
[Duzada]
Enabled=0
Frequency=20
INI
start_program
check "the window is shown" becomes_visible 1
running() { ! program_ended; }
check "the program runs" running
minimise
check "the minimise button hides the window" becomes_visible 0
check "the program goes on in the tray" test "$(probe window-count "$TITLE")" = "1"
# Restoring reloads Option.ini: a value changed meanwhile is what the Run button then saves.
sed -i 's/^Frequency=20/Frequency=37/' "$ini"
probe post "$TITLE" 8038 >/dev/null
check "the show message brings it back" becomes_visible 1
click_window $((518 + 67)) $((352 + 18))
saved_reloaded() { tr -d '\r' < "$ini" | grep -qx 'Frequency=37' && tr -d '\r' < "$ini" | grep -qx 'Refresh=20'; }
check "the restore reloaded Option.ini" poll 40 0.5 saved_reloaded
# Save & Run captures the desktop with every window hidden for a moment: a click then meets the desktop.
minimised() { minimise && becomes_visible 0; }
check "minimised again" poll 3 1 minimised
check "a second instance hands over and ends" ends_at_once
check "the hand-over shows the window" becomes_visible 1
check "still one window" test "$(probe window-count "$TITLE")" = "1"
close_button
check "the close button ends the program" poll 40 0.5 gone_and_ended
wait "$PROGRAM_PID" 2>/dev/null || true

# Closing with the box "Run at Windows Startup" as the file says; the value before; the value after.
other='"C:\elsewhere\OrvoDuzada.exe" -start'
cases=(
  "1|none|$wanted"
  "1|$other|$wanted"
  "1|$wanted|$wanted"
  "0|$other|$other"
  "0|none|none"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r run before after <<<"$entry"
  probe reg-delete "$RUN_KEY" "$TITLE" >/dev/null || true
  [ "$before" = none ] || probe reg-write "$RUN_KEY" "$TITLE" "$before" >/dev/null
  printf '[System]\r\nRun=%s\r\n' "$run" > "$ini"
  start_program
  becomes_visible 1 || true
  close_button
  check "Run=$run, registration $before: the close button ends the program" poll 40 0.5 gone_and_ended
  wait "$PROGRAM_PID" 2>/dev/null || true
  seen=$(registration || echo none)
  check "Run=$run, registration $before: afterwards $after" test "$seen" = "$after"
done
probe reg-delete "$RUN_KEY" "$TITLE" >/dev/null || true

# Logoff: the program allows it and ends.
rm -f "$ini"
start_program
check "the window is shown for the logoff" becomes_visible 1
check "WM_QUERYENDSESSION is answered 1" test "$(probe send "$TITLE" 0011)" = "1"
check "and the program ends" poll 40 0.5 gone_and_ended
wait "$PROGRAM_PID" 2>/dev/null || true
check "it did not register itself" bash -c "! wine '$APPDIR/probe.exe' reg-read '$RUN_KEY' '$TITLE' >/dev/null 2>&1"
