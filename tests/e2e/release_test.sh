#!/usr/bin/env bash
# The release as a user gets it: the binaries' icon, version and manifest read back as the system reads
# them, no debug sections in what ships (they stay beside the build's binaries), and a zip holding only
# the program, its two libraries and the read-me.
source "$(dirname "$0")/lib.sh"
e2e_begin

has() { grep -qxF "$1" <<<"$2"; }
program=$(probe resources "C:\\e2e-$$\\OrvoDuzada.exe")
echo "$program" | sed 's/^/  /' | head -12
check "the program's icon loads at 16, 24, 32, 48 and 256 pixels" has "icons 16 24 32 48 256" "$program"
check "the program's windows get that icon (taskbar, Alt+Tab)" has "window icon MAINICON" "$program"
check "the program is named Orvo Duzada" has "ProductName=Orvo Duzada" "$program"
check "the program is version 2.0" has "FixedVersion=2.0.0.0" "$program"
check "the program's product version is 2.0" has "ProductVersion=2.0" "$program"
check "the program has a description" grep -q "^FileDescription=." <<<"$program"
manifest=$(sed -n '/^manifest$/,$p' <<<"$program")
check "the manifest runs the program as the invoking user" grep -q 'requestedExecutionLevel level="asInvoker"' <<<"$manifest"
check "the manifest declares per-monitor awareness of the display scale" grep -q '<dpiAware[^>]*>true/pm<' <<<"$manifest"
check "the manifest asks for per-monitor scaling, version 2 first" grep -q '<dpiAwareness[^>]*>PerMonitorV2,PerMonitor<' <<<"$manifest"
check "the manifest names the supported Windows versions" test "$(grep -c '<supportedOS Id=' <<<"$manifest")" -ge 5

for lib in "RORIVEDER.DLL ripple engine" "ZUDUVIVE.DLL mouse hook"; do
  read -r file what <<<"$lib"
  info=$(probe resources "C:\\e2e-$$\\$file")
  check "$file belongs to Orvo Duzada 2.0" bash -c "grep -qxF 'ProductName=Orvo Duzada' <<<'$info' && grep -qxF 'FixedVersion=2.0.0.0' <<<'$info'"
  check "$file describes itself as the $what" grep -qi "^FileDescription=.*$what" <<<"$info"
done

debug_sections() { i686-w64-mingw32-objdump -h "$1" | grep -c ' \.debug_' || true; }
for f in OrvoDuzada.exe RORIVEDER.DLL ZUDUVIVE.DLL; do
  check "$f ships without debug sections" test "$(debug_sections "$APPDIR/$f")" = 0
  built=$(find "$ORVO_ROOT/build/win32/src" -name "$f.debug" | head -1)
  check "$f's debug information is kept beside the built one" test -n "$built" -a "$(debug_sections "${built:-/dev/null}")" -gt 0
done

zip="$ORVO_ROOT/dist/OrvoDuzada-win32.zip"
listing=$(cd "$APPDIR" && cmake -E tar tf "$zip" 2>/dev/null | grep -v '/$' | sort | tr '\n' ' ')
check "the zip holds the program, its two libraries and the read-me only" \
  test "$listing" = "OrvoDuzada/OrvoDuzada.exe OrvoDuzada/README.txt OrvoDuzada/RORIVEDER.DLL OrvoDuzada/ZUDUVIVE.DLL "
