#!/usr/bin/env bash
# A read-only Option.ini holding Run=1, as a program installed where the user cannot write has it: the
# logon start runs and writes nothing; a save the user asks for says so, and the program goes on.
source "$(dirname "$0")/lib.sh"
e2e_begin
ini="$APPDIR/Option.ini"

printf '[System]\nRun=1\n' | orvo_write_options
cp "$ini" "$APPDIR/stored.ini"
wine attrib +r "C:\\e2e-$$\\Option.ini" >/dev/null 2>&1
check "Option.ini is read-only" bash -c "! stat -c %A '$ini' | grep -q w"

# Any box of ours: one raised before the window exists carries the program's file name as title.
error_box() { probe find-class '#32770' | grep 'visible=1'; }
has_error_box() { error_box >/dev/null; }
running() { ! program_ended && probe find-window "$TITLE" >/dev/null; }

start_program -start
check "the logon start makes its window" probe wait-window "$TITLE" 20000
# Opened by a second start, which hands over: it shows once the first has loaded its settings.
check "a second start hands over and ends" ends_at_once
check "the window is shown" orvo_wait_visible 1
check "no error box" bash -c "! wine '$APPDIR/probe.exe' find-class '#32770' 2>/dev/null | grep -q visible=1"
check "the program keeps running" running
check "Option.ini is unchanged" cmp -s "$ini" "$APPDIR/stored.ini"

# Run: the save is refused with one box, and the program goes on.
click_window $((518 + 67)) $((352 + 18))
check "an error box appears" poll 40 0.5 has_error_box
box=$(error_box | cut -d' ' -f1)
check "it names Option.ini" bash -c "wine '$APPDIR/probe.exe' children '$box' 2>/dev/null | grep -q 'Unable to write to C:.*Option.ini'"
probe key 0D >/dev/null || true
box_gone() { ! has_error_box; }
check "Enter dismisses the box" poll 20 0.5 box_gone
box_gone || probe post "$box" 0111 1 0 >/dev/null || true
check "still running after the refusal" running
check "Option.ini is still unchanged" cmp -s "$ini" "$APPDIR/stored.ini"
check "no draft is left beside it" test ! -e "$ini.saving"
close_program
check "closing ends the program" program_ended
wine attrib -r "C:\\e2e-$$\\Option.ini" >/dev/null 2>&1 || true
