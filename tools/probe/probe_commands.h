#pragma once

#include <windows.h>

// Commands of the probe that live in files of their own; each returns the process exit code.

// Left or right click at a screen point, once the cursor is there.
int click(int x, int y, bool right);

// Shows a window titled `title` and one titled "<title> answering", then stops serving the first one's
// queue for `seconds` while the second one's thread goes on serving; ends when the time is up.
int hungWindow(const char* title, DWORD seconds);

// Loads ZUDUVIVE.DLL, enables its hook twice, keeps the calling thread from its queue for `busyMs` while
// another thread clicks, then disables it twice and clicks again. Succeeds when the click made while
// busy was posted once and the one after disabling not at all.
int hookWhileBusy(DWORD busyMs);
