/*
 * Interns every atom name the adapter uses in one pass, so later code compares and sets properties
 * by number instead of by string. It must run on an open display before any field is read. Passing
 * False for only_if_exists makes the server create any name it does not yet know. The tray
 * selection name is built for the given screen, and the cardinal type is the predefined
 * XA_CARDINAL, which needs no server call.
 */
#include "X11Atoms.h"

#include "PostedMessage.h"

#include <X11/Xatom.h>

#include <string>

namespace orvo::x11 {

void Atoms::intern(Display* d, int screen) {
    auto atom = [d](const char* name) { return XInternAtom(d, name, False); };
    wmProtocols = atom("WM_PROTOCOLS");
    wmDeleteWindow = atom("WM_DELETE_WINDOW");
    wmState = atom("WM_STATE");
    motifHints = atom("_MOTIF_WM_HINTS");
    netWmName = atom("_NET_WM_NAME");
    utf8String = atom("UTF8_STRING");
    netWmPid = atom("_NET_WM_PID");
    netWmWindowType = atom("_NET_WM_WINDOW_TYPE");
    netWmWindowTypeDesktop = atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    netWmWindowTypeDialog = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    netWmState = atom("_NET_WM_STATE");
    netWmStateSkipTaskbar = atom("_NET_WM_STATE_SKIP_TASKBAR");
    netWmStateFullscreen = atom("_NET_WM_STATE_FULLSCREEN");
    netWmStateHidden = atom("_NET_WM_STATE_HIDDEN");
    netWmMoveResize = atom("_NET_WM_MOVERESIZE");
    netActiveWindow = atom("_NET_ACTIVE_WINDOW");
    netClientListStacking = atom("_NET_CLIENT_LIST_STACKING");
    netClientList = atom("_NET_CLIENT_LIST");
    netWorkarea = atom("_NET_WORKAREA");
    netSupported = atom("_NET_SUPPORTED");
    rootPixmap = atom("_XROOTPMAP_ID");
    esetrootPixmap = atom("ESETROOT_PMAP_ID");
    orvoMessage = atom(kPostedMessageType);
    // For screen 0 the name is _NET_SYSTEM_TRAY_S0; the temporary string lives until the end of
    // the full expression, so c_str stays valid through the call.
    systemTray = atom(("_NET_SYSTEM_TRAY_S" + std::to_string(screen)).c_str());
    systemTrayOpcode = atom("_NET_SYSTEM_TRAY_OPCODE");
    manager = atom("MANAGER");
    xembedInfo = atom("_XEMBED_INFO");
    netWmIcon = atom("_NET_WM_ICON");
    cardinal = XA_CARDINAL;
}

} // namespace orvo::x11
