#!/usr/bin/env bash
# The Debian package, unpacked into a folder of its own: the program, its two libraries found through its
# run path, the menu entry and the icons at every hicolor size; the unpacked program shows its window and
# the water on a virtual display.
source "$(dirname "$0")/lib.sh"
debs=("$ORVO_ROOT"/dist/linux/orvo-duzada_*.deb)
[ -f "${debs[0]}" ] || { echo "no dist/linux/orvo-duzada_*.deb: run scripts/build first" >&2; exit 1; }
DEB=${debs[0]}
x11_begin
ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"

check "the package is orvo-duzada" test "$(dpkg-deb -f "$DEB" Package)" = orvo-duzada
depends=$(dpkg-deb -f "$DEB" Depends)
for lib in libx11-6 libxext6 libxi6 libxrandr2 libxss1 libxcomposite1 libxdamage1 libc6 libstdc++6; do
  check "it depends on $lib" grep -q "\b$lib\b" <<<"$depends"
done
for file in bin/orvo-duzada lib/orvo-duzada/libroriveder.so lib/orvo-duzada/libzuduvive.so \
  share/applications/orvo-duzada.desktop; do
  check "it installs /usr/$file" test -f "$ROOT/usr/$file"
done
check "the program is executable" test -x "$ROOT/usr/bin/orvo-duzada"
check "nothing lies outside /usr" test "$(ls "$ROOT")" = usr

entry="$ROOT/usr/share/applications/orvo-duzada.desktop"
check "the menu entry is valid" desktop-file-validate "$entry"
check "the menu entry starts the program" grep -qx 'Exec=orvo-duzada' "$entry"
check "the menu entry names the icon" grep -qx 'Icon=orvo-duzada' "$entry"
for size in 16 24 32 48 64 128 256; do
  icon="$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/orvo-duzada.png"
  check "the ${size}-pixel icon is a ${size}x${size} picture" \
    test "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}"
done
# The drop itself, not an empty square: a see-through corner and a painted middle.
big="$ROOT/usr/share/icons/hicolor/256x256/apps/orvo-duzada.png"
check "the icon's corner is see-through" test "$(convert "$big" -format '%[fx:p{0,0}.a]' info:)" = 0
check "the icon's middle is painted" test "$(convert "$big" -format '%[fx:p{128,160}.a]' info:)" = 1

# Found beside the program in the package, not in the build folder nor anywhere on the system.
resolved() { realpath "$(ldd "$ROOT/usr/bin/orvo-duzada" | awk -v l="$1" '$1 == l {print $3}')" 2>/dev/null; }
for lib in libroriveder.so libzuduvive.so; do
  check "the program loads $lib from the package" test "$(resolved $lib)" = "$ROOT/usr/lib/orvo-duzada/$lib"
done
check "no debug sections are shipped" bash -c "! readelf -S '$ROOT/usr/bin/orvo-duzada' | grep -q debug_info"

APP="$ROOT/usr/bin/orvo-duzada"
printf '[Screen]\nLeft=0\nRight=1024\nTop=600\nBottom=768\nMirror=0\n[Duzada]\nEnabled=1\nAmplitude=40\n[System]\nRun=0\n' \
  >"$ROOT/usr/bin/Option.ini"
start_program
check "the unpacked program shows its window" poll 40 0.5 window_shown
sleep 2
screen_shot first; sleep 1; screen_shot second
part first 0 640 1024 128 water-first; part second 0 640 1024 128 water-second
wallpaper_part water-wall 0 640 1024 128
check "the region shows water, not the wallpaper" different_pictures water-first water-wall
check "the water moves" different_pictures water-first water-second
click_window $((624 + 21)) $((2 + 8))
check "the close button ends the program" poll 40 0.5 program_ended
