// Wine 8 draws what another process paints into a child window only when the child names the X window
// it lives in: each child gets the top-level window's "__wine_x11_whole_window" property. Windows has no
// such property, and the calls change nothing there.
#pragma once

#include <windows.h>

// Gives every child of the top-level window `top`, at any depth, the top-level's X window.
void shareTopLevelDrawable(HWND top);
