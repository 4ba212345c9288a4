#!/usr/bin/env bash
# Saves killed halfway: the program is killed while it saves again and again, and Option.ini is
# always the whole old file or the whole new one.
source "$(dirname "$0")/lib.sh"
e2e_begin
ini="$APPDIR/Option.ini"

# Two files that differ in every key, with a comment and keys of the user's own: the program loads
# the first and saves it over the second, which is put back before every click of the Run button.
# The user's notes make each write of the file take a while, so kills land inside saves.
options() { # Left Right Top Bottom MirrorTop MirrorBottom Icon Mirror Perspective MouseMove ...
  printf '%s\n' "; kept by hand" "[Screen]" "Left=$1" "Right=$2" "Top=$3" "Bottom=$4" "Mirror Top=$5" \
    "Mirror Bottom=$6" "Icon=$7" "Mirror=$8" "Perspective=$9" "Monitor=2" "[Mouse]" "MouseMove=${10}" \
    "MoveStrength=${11}" "MouseLeft=${12}" "LeftStrength=${13}" "MouseRiht=${14}" "RightStrength=${15}" \
    "[Duzada]" "Enabled=${16}" "Frequency=${17}" "Amplitude=${18}" "Perspective=${19}" "Speed=${20}" \
    "Direction=${21}" "[System]" "Run=${22}" "ScreenSaver=${23}" "Optimization=${24}" "Refresh=${25}" \
    "[Notes]" | sed 's/$/\r/'
  seq 3000 | sed 's/.*/note&=the water was calm that day\r/'
}
options 10 1000 20 700 500 760 0 0 40 0 30 0 90 0 10 1 25 35 45 5 1 0 0 1 21 >"$APPDIR/new.ini"
options 0 1024 0 768 512 768 1 1 50 1 20 1 100 1 0 0 20 20 50 4 0 1 1 0 20 >"$APPDIR/old.ini"

whole_file() { cmp -s "$ini" "$APPDIR/new.ini" || cmp -s "$ini" "$APPDIR/old.ini"; }
error_box() { probe find-class '#32770' "$TITLE" | grep -q 'visible=1'; }

rounds=0 saved=0 deadline=$((SECONDS + 30))
while [ $rounds -lt 6 ] && [ $SECONDS -lt $deadline ]; do
  cp "$APPDIR/new.ini" "$ini"
  start_program
  if ! orvo_wait_visible 1 || ! window_origin; then check "round $rounds: the window is shown" false; break; fi
  wine "$APPDIR/probe.exe" repeat-click $((WX + 518 + 67)) $((WY + 352 + 18)) 200 5 \
    "C:\\e2e-$$\\old.ini" "C:\\e2e-$$\\Option.ini" >/dev/null 2>&1 &
  storm=$!
  # Wine takes a while to start the probe, longer on a busy machine: the kill is timed from the
  # storm's first copy of the old file, so it lands among the saves.
  if ! poll 200 0.05 cmp -s "$ini" "$APPDIR/old.ini"; then check "round $rounds: the clicks began" false; fi
  sleep "0.$((RANDOM % 9 + 1))"
  if error_box; then check "round $rounds: no error while saving" false; fi
  # The clicks stop first, so nothing but the program touches the file from then on.
  kill -STOP "$storm"
  kill -9 "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  kill -9 "$storm"; wait "$storm" 2>/dev/null || true
  if ! whole_file; then
    check "round $rounds: Option.ini is whole after the kill" false
    cp "$ini" "$APPDIR/broken-$rounds.ini"
  fi
  cmp -s "$ini" "$APPDIR/new.ini" && saved=$((saved + 1))
  rounds=$((rounds + 1))
done
echo "rounds: $rounds, new file found after $saved of them"
check "enough rounds ran" test $rounds -ge 3
check "some kills came after a save" test $saved -ge 1

# A draft left by a kill gives way to the next save, and a clean save leaves none.
cp "$APPDIR/new.ini" "$ini"
printf '[Screen]\r\nLe' >"$ini.saving"
start_program
check "the window is shown once more" orvo_wait_visible 1
cp "$APPDIR/old.ini" "$ini"
click_window $((518 + 67)) $((352 + 18))
check "the Run button saves over the draft" poll 40 0.5 cmp -s "$ini" "$APPDIR/new.ini"
close_program
check "no draft is left beside Option.ini" test ! -e "$ini.saving"
