#!/usr/bin/env bash
# The mouse hook answers the system from a thread of its own: clicks still reach the program while its
# own thread is busy, or held in a modal box.
source "$(dirname "$0")/lib.sh"
e2e_begin

check "ZUDUVIVE.DLL posts a click made while its caller's thread is busy, enabled and disabled twice" \
  probe hook-busy 3000

# Left clicks on, no wave; the region is a band below the settings window. The mirror band's edges are
# crossed, which the running effect does not use but the Run button refuses with its warning box.
region=(0 600 1024 140)
orvo_write_options <<'INI'
[Screen]
Left=0
Right=1024
Top=600
Bottom=740
Mirror=0
Mirror Top=700
Mirror Bottom=100
[Duzada]
Enabled=0
[Mouse]
MouseLeft=1
LeftStrength=100
INI
start_program
check "the window is shown" becomes_visible 1
wallpaper_part wall-region "${region[@]}"
region_is_wallpaper() { shot now "${region[@]}" && same_picture now wall-region; }
check "the water is still" poll 40 0.5 region_is_wallpaper
warning_box() { probe find-class '#32770' "$TITLE" | grep 'visible=1'; }
has_warning_box() { warning_box >/dev/null; }
click_window $((518 + 67)) $((352 + 18)) # Run
check "the Run button opens the warning box" poll 40 0.5 has_warning_box
probe click 300 680 >/dev/null
region_changed() { shot now "${region[@]}" && different_pictures now wall-region; }
check "a click while the box is open ripples" poll 40 0.25 region_changed
check "the box is still open" has_warning_box
box=$(warning_box | cut -d' ' -f1)
probe post "$box" 0111 1 0 >/dev/null || true
box_gone() { ! has_warning_box; }
check "the box closes" poll 20 0.5 box_gone
close_program
check "closing ends the program" program_ended
