#!/usr/bin/env bash
# The settings window: its shape lets the desktop show through the corners, and the page buttons switch pages.
source "$(dirname "$0")/lib.sh"
e2e_begin

# The effect is kept to a strip the window does not reach, so the desktop around the window is the wallpaper.
orvo_write_options <<'INI'
[Screen]
Left=0
Right=1024
Top=700
Bottom=740
Mirror=0
[Duzada]
Enabled=0
INI
start_program
check "the window appears" probe wait-window "$TITLE" 20000
check "the window is shown" becomes_visible 1
window_origin
check "the window is 679x398" bash -c "wine '$APPDIR/probe.exe' find-window '$TITLE' 2>/dev/null | grep -q ' 679 398 '"

check_window_outline 679 398 300 200

# Page buttons: name and place of each, relative to the window; the page area is 10,104 472x246.
pages=("Screen 483 103" "Mouse 483 163" "Duzada 483 223" "System 483 283")
page_shot() { shot "$1" $((WX + 10)) $((WY + 104)) 472 246; }
# A page is drawn in steps: two equal pictures in a row are the finished page.
page_settled() { page_shot before && sleep 0.3 && page_shot now && same_picture before now; }
page_is() { page_settled && same_picture now "page-$1"; }
page_left() { page_settled && different_pictures now "page-$1"; }

poll 20 0.5 page_settled && cp "$APPDIR/now.png" "$APPDIR/page-Screen.png"
previous=Screen
for entry in "${pages[@]:1}" "${pages[0]}"; do
  read -r name x y <<<"$entry"
  click_window $((x + 97)) $((y + 30))
  if [ -e "$APPDIR/page-$name.png" ]; then
    check "the $name button brings back the $name page" poll 20 0.5 page_is "$name"
  else
    check "the $name button leaves the $previous page" poll 20 0.5 page_left "$previous"
    cp "$APPDIR/now.png" "$APPDIR/page-$name.png"
  fi
  previous=$name
done
for a in Screen Mouse Duzada System; do
  for b in Screen Mouse Duzada System; do
    [[ $a < $b ]] || continue
    check "the $a and $b pages differ" different_pictures "page-$a" "page-$b"
  done
done

# The button of the shown page is hidden, so the skin shows that tab selected: the tab looks different.
tab_shot() { shot "tab-$1" $((WX + 483)) $((WY + 163)) 194 60; }
click_window $((483 + 97)) $((103 + 30))
poll 20 0.5 page_is Screen
tab_shot unselected
click_window $((483 + 97)) $((163 + 30))
poll 20 0.5 page_left Screen
tab_changed() { tab_shot selected && different_pictures selected unselected; }
check "the Mouse tab looks selected while its page shows" poll 20 0.5 tab_changed
close_program
check "closing removes the window" no_window
