#!/usr/bin/env bash
# The water over a desktop shell laid out as Windows lays it out. Wine has no shell windows, so the stand-in
# shell (tools/standin-shell) makes them: the classic icon view, the wallpaper WorkerW behind the icons'
# WorkerW, the WorkerW inside Progman, the icons hidden, a switch made by message 0x052C while the program
# runs, and a shell that restarts. In each the region ripples, a window over it and everything outside it
# stay as they are, and where the shell has a wallpaper layer the icons in the region stay over the water.
source "$(dirname "$0")/lib.sh"
e2e_begin
[ -f "$APPDIR/duzada-shell.exe" ] ||
  { echo "no duzada-shell.exe: run scripts/build --win32-only first" >&2; exit 1; }

# The region and the strips of screen around it (x y w h), above the taskbar's row at y 748.
region=(104 400 800 300)
outside=("top 0 0 1024 400" "left 0 400 104 300" "right 904 400 120 300" "bottom 0 700 1024 48")
# A column of the region clear of the icons and of the plain window, for the frame rate.
column=(330 400 64 300)
plain=(560 430 140 90) plain_colour=D0D4DC
# Started with -start (so the window stays hidden), which needs the start at logon on.
orvo_write_options <<'INI'
[Screen]
Left=104
Right=904
Top=400
Bottom=700
Mirror=0
[System]
Run=1
[Duzada]
Enabled=1
Amplitude=40
[Mouse]
MouseLeft=0
INI

SHELL_PID='' PLAIN_PID=''

shell_up() { probe find-class Progman "Program Manager" >/dev/null; }
start_shell() {
  wine "$APPDIR/duzada-shell.exe" "$@" >"$APPDIR/shell.out" 2>/dev/null &
  SHELL_PID=$!
  poll 40 0.25 shell_up
}
stop_shell() {
  kill "$SHELL_PID" 2>/dev/null || true
  wait "$SHELL_PID" 2>/dev/null || true
  SHELL_PID=''
  probe wait-gone "Program Manager" 10000 >/dev/null || true
}
# "icon <n> <x> <y> <w> <h> <RRGGBB>" for each of the stand-in's icons.
icons() { tr -d '\r' <"$APPDIR/shell.out" | grep '^icon '; }
inside_region() { # x y w h
  [ "$1" -ge "${region[0]}" ] && [ $(($1 + $3)) -le $((region[0] + region[2])) ] &&
    [ "$2" -ge "${region[1]}" ] && [ $(($2 + $4)) -le $((region[1] + region[3])) ]
}

# The shell's windows at the bottom of the z-order, top-most first: each top-level window's class with its
# children's classes in brackets, as "WorkerW(SHELLDLL_DefView SysListView32) WorkerW() Progman()".
shell_windows() {
  local cls handle children seen=''
  while read -r cls handle; do
    children=$(probe children "$handle" | sed 's/^\[\([^]]*\)\].*/\1/' | paste -sd' ')
    seen+="$cls($children) "
  done < <(probe list | sed -n 's/^\[\(Progman\|WorkerW\)\] "[^"]*" \(0x[0-9a-f]*\) .*/\1 \2/p')
  echo "${seen% }"
}
shell_is() {
  local seen
  seen=$(shell_windows)
  [ "$seen" = "$1" ] || { echo "  seen: $seen"; return 1; }
}
progman_last() { probe list | tail -1 | grep -q '^\[Progman\]'; }

# Each icon's picture as the stand-in draws it: a 2-pixel black frame around a 4x4 board of 11-pixel
# cells, its colour where row + column is even and white elsewhere.
icon_pattern() { # n RRGGBB
  local draw=() r c x y colour
  for r in 0 1 2 3; do
    for c in 0 1 2 3; do
      x=$((2 + c * 11)) y=$((2 + r * 11)) colour=white
      [ $(((r + c) % 2)) -eq 1 ] || colour="#$2"
      draw+=(-fill "$colour" -draw "rectangle $x,$y $((x + 10)),$((y + 10))")
    done
  done
  convert -size 48x48 xc:black "${draw[@]}" -type truecolor "$APPDIR/icon-$1.png"
}
# The desktop above the taskbar as the shell paints it: the wallpaper, with the icons (1) or without (0).
desktop_picture() { # name 1|0
  local over=() n x y
  if [ "$2" = 1 ]; then
    while read -r _ n x y _; do over+=("$APPDIR/icon-$n.png" -geometry "+$x+$y" -composite); done < <(icons)
  fi
  convert "$WALLPAPER" "${over[@]}" -crop 1024x748+0+0 +repage "$APPDIR/$1.png"
}
crop() { convert "$APPDIR/$1.png" -crop "$4x$5+$2+$3" +repage "$APPDIR/$6.png"; } # from x y w h to
screen_shot() { shot "$1" 0 0 1024 748; }
screen_is() { screen_shot now && same_picture now "$1"; }

# Checks on one picture of the screen, against the desktop the shell painted.
outside_as_painted() { # shot desktop
  local strip name x y w h
  for strip in "${outside[@]}"; do
    read -r name x y w h <<<"$strip"
    crop "$1" "$x" "$y" "$w" "$h" seen-strip && crop "$2" "$x" "$y" "$w" "$h" painted-strip
    same_picture seen-strip painted-strip ||
      { echo "  $name strip: $(pixels_apart seen-strip painted-strip) pixels differ"; return 1; }
  done
}
icons_drawn() { # shot inside|outside
  local n x y w h where
  while read -r _ n x y w h _; do
    where=outside
    inside_region "$x" "$y" "$w" "$h" && where=inside
    [ "$where" = "$2" ] || continue
    crop "$1" "$x" "$y" "$w" "$h" seen-icon
    same_picture seen-icon "icon-$n" ||
      { echo "  icon $n: $(pixels_apart seen-icon "icon-$n") pixels differ"; return 1; }
  done < <(icons)
}
region_moves() { # from the picture named
  shot now-region "${region[@]}" && different_pictures now-region "$1" &&
    cp "$APPDIR/now-region.png" "$APPDIR/$1.png"
}
frame_rate_at_least() { # frames a second
  local seen
  seen=$(probe frame-rate "${column[@]}" 2 | sed -n 's/^frames_per_second=\([0-9.]*\).*/\1/p')
  echo "  $seen frames a second"
  awk -v seen="${seen:-0}" -v least="$1" 'BEGIN { exit !(seen >= least) }'
}
# The plain window's colour in the middle of it, and the same pixels in both shots.
plain_unpainted() { # two shots
  local middle
  crop "$1" "${plain[@]}" "$1-plain" && crop "$2" "${plain[@]}" "$2-plain" || return 1
  middle=$(convert "$APPDIR/$1-plain.png" -format "%[hex:p{$((plain[2] / 2)),$((plain[3] / 2))}]" info:)
  [ "${middle:0:6}" = "$plain_colour" ] && same_picture "$1-plain" "$2-plain"
}

# The water seen from outside, in whatever layout the shell has now: `icons` says which icons must stay
# drawn (all, outside ones only, or none shown). The pictures are named after `tag`, to be kept apart.
check_water() { # case name, icons: all|outside|hidden, tag
  local name=$1 painted=desktop-icons round shots=()
  [ "$2" != hidden ] || painted=desktop-bare
  shot was-region "${region[@]}"
  check "$name: the region ripples" poll 15 0.2 region_moves was-region
  check "$name: and keeps rippling" poll 10 0.2 region_moves was-region
  # The program's default Refresh paints about 40 frames a second, 20 on a busy host; far fewer means a
  # paint path that stalls.
  check "$name: at a fair frame rate" frame_rate_at_least 10
  for round in 1 2 3; do
    shots+=("$3-round-$round")
    screen_shot "${shots[-1]}"
    check "$name: outside the region the desktop is as the shell painted it ($round)" \
      outside_as_painted "${shots[-1]}" $painted
    if [ "$2" != hidden ]; then
      check "$name: the icons outside the region stay drawn ($round)" icons_drawn "${shots[-1]}" outside
    fi
    if [ "$2" = all ]; then
      check "$name: the icons in the region stay over the water ($round)" icons_drawn "${shots[-1]}" inside
    fi
    sleep 0.3
  done
  if [ -n "$PLAIN_PID" ]; then
    check "$name: the window over the region stays unpainted" plain_unpainted "${shots[0]}" "${shots[2]}"
  fi
}

close_plain_window() {
  kill "$PLAIN_PID" 2>/dev/null || true
  wait "$PLAIN_PID" 2>/dev/null || true
  PLAIN_PID=''
}
open_plain_window() {
  wine "$APPDIR/probe.exe" open-window "duzada plain" "${plain[@]}" >/dev/null 2>&1 &
  PLAIN_PID=$!
  probe wait-window "duzada plain" 10000 >/dev/null
}

# Name | the stand-in's arguments | its windows before the program | after 0x052C (empty: no message) |
# which icons stay drawn over the water.
classic='Progman(SHELLDLL_DefView SysListView32)'
worker='WorkerW(SHELLDLL_DefView SysListView32) WorkerW() Progman()'
progman_worker='Progman(SHELLDLL_DefView SysListView32 WorkerW)'
cases=(
  "classic|classic --switch-on-052c none|$classic||outside"
  "worker|worker|$worker||all"
  "progman-worker|progman-worker|$progman_worker||all"
  "progman-worker, icons hidden|progman-worker --icons-hidden|$progman_worker||hidden"
  "classic, then 0x052C|classic --switch-on-052c worker|$classic|$worker|all"
)
case_no=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name args before after shown <<<"$entry"
  case_no=$((case_no + 1))
  # shellcheck disable=SC2086
  check "$name: the shell starts" start_shell $args
  check "$name: its windows are laid out so, at the bottom" shell_is "$before"
  check "$name: Progman is last" progman_last
  if [ ! -e "$APPDIR/desktop-bare.png" ]; then
    while read -r _ n _ _ _ _ colour; do icon_pattern "$n" "$colour"; done < <(icons)
    desktop_picture desktop-icons 1 && desktop_picture desktop-bare 0
  fi
  painted=desktop-icons
  [ "$shown" != hidden ] || painted=desktop-bare
  check "$name: the screen shows the shell's desktop" poll 20 0.25 screen_is $painted
  start_program -start
  check "$name: the program runs" probe wait-window "$TITLE" 20000
  if [ -n "$after" ]; then
    shot was-region "${region[@]}"
    check "$name: the region ripples before the test's 0x052C" poll 15 0.2 region_moves was-region
    probe post "Program Manager" 052C >/dev/null
    check "$name: the shell switches" poll 20 0.25 shell_is "$after"
  fi
  open_plain_window
  check_water "$name" "$shown" "case$case_no"
  if [ -n "$after" ]; then
    # The shell restarts: every handle is new, and its taskbar tells the programs so.
    close_plain_window
    stop_shell
    check "$name, shell restarted: the shell starts again" start_shell worker --announce-taskbar
    check "$name, shell restarted: the program still runs" probe find-window "$TITLE"
    check_water "$name, shell restarted" all "case$case_no-restarted"
  fi
  close_program
  check "$name: closing ends the program" program_ended
  close_plain_window
  stop_shell
done
