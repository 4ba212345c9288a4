// Messages the stand-in shell's Progman answers.
#pragma once

#include <windows.h>

// Sent by programs that want a wallpaper layer of their own behind the icons (Windows 8 and later).
constexpr UINT kSpawnWorkerMessage = 0x052C;
// Private, for tests: wParam picks the layout (0 classic, 1 worker, 2 progman-worker).
constexpr UINT kForceLayoutMessage = WM_APP + 0x52C;
// Private, for tests: wParam 1 hides the desktop icons, 0 shows them.
constexpr UINT kIconsHiddenMessage = WM_APP + 0x52D;
// Private: puts the layers back at the bottom of the z-order, once whatever moved them is done.
constexpr UINT kRestackMessage = WM_APP + 0x52E;
