#pragma once

#include <windows.h>

// Commands of the probe that live in files of their own; each returns the process exit code.

// Left or right click at a screen point, once the cursor is there.
int click(int x, int y, bool right);

// Shows a window titled `title` and one titled "<title> answering", then stops serving the first one's
// queue for `seconds` while the second one's thread goes on serving; ends when the time is up.
int hungWindow(const char* title, DWORD seconds);

// Loads ZUDUVIVE.DLL and enables its hook twice for a window of another thread; while the calling thread
// stays away from its queue (at most `busyMs`), another thread clicks. Then disables it twice and clicks
// again. Succeeds when the first click was posted once and the second not at all.
int hookWhileBusy(DWORD busyMs);

// Shows a plain window of one colour, without caption, at x y w h on the screen and serves it until
// the process is ended or the window closed.
int plainWindow(const char* title, int x, int y, int w, int h);
