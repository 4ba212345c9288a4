#!/usr/bin/env bash
# The Run button: it writes every setting to Option.ini, and refuses a region whose edges are crossed.
source "$(dirname "$0")/lib.sh"
e2e_begin
ini="$APPDIR/Option.ini"

# Section.Key=Value lines of Option.ini, in file order.
ini_entries() {
  tr -d '\r' < "$ini" | awk '/^\[.*\]$/ { s = substr($0, 2, length($0) - 2); next } /=/ { print s "." $0 }'
}
run_button() { click_window $((518 + 67)) $((352 + 18)); }
warning_box() { probe find-class '#32770' "$TITLE" | grep 'visible=1'; }

# Defaults on a 1024x768 screen, in the order the file is written.
defaults=(
  Screen.Left=0 Screen.Right=1024 Screen.Top=0 Screen.Bottom=768 "Screen.Mirror Top=512"
  "Screen.Mirror Bottom=768" Screen.Icon=1 Screen.Mirror=1 Screen.Perspective=50
  Mouse.MouseMove=0 Mouse.MoveStrength=20 Mouse.MouseLeft=0 Mouse.LeftStrength=100 Mouse.MouseRiht=0
  Mouse.RightStrength=0
  Duzada.Enabled=1 Duzada.Frequency=20 Duzada.Amplitude=20 Duzada.Perspective=50 Duzada.Speed=4
  Duzada.Direction=0
  System.Run=0 System.ScreenSaver=0 System.Optimization=0 System.Refresh=20
)

start_program
check "the window is shown" becomes_visible 1
run_button
check "the Run button writes Option.ini" poll 40 0.5 test -s "$ini"
sleep 1 # every key is written at once, one after another
check "Option.ini holds every setting with its default" test "$(ini_entries)" = "$(printf '%s\n' "${defaults[@]}")"
check "no warning" bash -c "! wine '$APPDIR/probe.exe' find-class '#32770' '$TITLE' 2>/dev/null | grep -q visible=1"
close_program

# Stored values pass through the controls: clamped, hexadecimal read, the rest written back unchanged.
orvo_write_options <<'INI'
[Duzada]
Frequency=500
Amplitude=0x1E
Speed=$10
Direction=3
[Mouse]
MouseRiht=1
RightStrength=-4
[System]
Refresh=0
INI
start_program
check "the window is shown again" becomes_visible 1
before=$(stat -c %Y "$ini")
sleep 1.1
run_button
rewritten() { [ "$(stat -c %Y "$ini")" != "$before" ] && ini_entries | grep -q '^System.Refresh='; }
check "the Run button rewrites Option.ini" poll 40 0.5 rewritten
sleep 1
for entry in Duzada.Frequency=100 Duzada.Amplitude=30 Duzada.Speed=16 Duzada.Direction=3 Mouse.MouseRiht=1 \
  Mouse.RightStrength=0 System.Refresh=1 Screen.Left=0 Screen.Mirror=1; do
  check "saved $entry" bash -c "grep -qxF '$entry' <<<\"\$1\"" _ "$(ini_entries)"
done
check "no key is written twice" test "$(ini_entries | cut -d= -f1 | sort | uniq -d)" = ""
close_program

# Left beyond Right: the values load unchanged while the window is hidden, and Run refuses them.
orvo_write_options <<'INI'
[Screen]
Left=800
Right=100
Mirror=0
INI
cp "$ini" "$APPDIR/written.ini"
start_program
check "the window is shown with the crossed region" becomes_visible 1
run_button
has_warning_box() { warning_box >/dev/null; }
check "a warning box appears" poll 40 0.5 has_warning_box
box=$(warning_box | cut -d' ' -f1)
check "it says the parameters are invalid" bash -c "wine '$APPDIR/probe.exe' children '$box' 2>/dev/null | grep -q 'There are some invalid parameters!'"
check "Option.ini is left as it was" cmp -s "$ini" "$APPDIR/written.ini"
probe key 0D >/dev/null || true
box_gone() { ! warning_box >/dev/null; }
check "Enter dismisses the box" poll 20 0.5 box_gone
box_gone || probe post "$box" 0111 1 0 >/dev/null || true
check "the window stays" window_visible 1
check "Option.ini is still as it was" cmp -s "$ini" "$APPDIR/written.ini"
close_program
check "closing removes the window" no_window
