#pragma once

#include <X11/Xlib.h>

namespace orvo::x11 {

// The names the adapter speaks with the window manager, the tray and other instances, interned once.
struct Atoms {
    Atom wmProtocols, wmDeleteWindow, wmState, motifHints, netWmName, utf8String, netWmPid;
    Atom netWmWindowType, netWmWindowTypeDesktop, netWmWindowTypeDialog, netWmState, netWmStateSkipTaskbar;
    Atom netWmStateFullscreen, netWmStateHidden, netWmMoveResize, netActiveWindow, netClientListStacking;
    Atom netClientList, netWorkarea, netSupported, rootPixmap, esetrootPixmap, orvoMessage;
    Atom systemTray, systemTrayOpcode, manager, xembedInfo, netWmIcon, cardinal;

    void intern(Display* display, int screen);
};

} // namespace orvo::x11
