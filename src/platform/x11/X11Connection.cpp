// The connection to the display and what the rest of the adapter learns of it once.
#include "X11DisplayChanges.h"
#include "X11EndSignals.h"
#include "X11Port.h"
#include "X11State.h"

#include <X11/extensions/XShm.h>
#include <X11/extensions/Xcomposite.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/shape.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace orvo::x11 {

namespace {

// Windows vanish between a question and its answer (another program's, a tray host that quits): such
// errors are expected and answered by the call's own failure value, never by ending the program.
std::atomic<int> errorCount{0};
std::atomic<int> pixelErrorCount{0};
std::atomic<Display*> pixelDisplay{nullptr};

int ignoreError(Display* display, XErrorEvent*) {
    ++(display == pixelDisplay.load() ? pixelErrorCount : errorCount);
    return 0;
}

// The connection itself is gone (the server ended): nothing is left to show, so the program ends.
int connectionLost(Display*) {
    std::fputs("orvo-duzada: the X display went away\n", stderr);
    std::_Exit(1);
}

} // namespace

int takeErrorCount() {
    return errorCount.exchange(0);
}

void setPixelDisplay(Display* display) {
    pixelDisplay = display;
}

int takePixelErrorCount() {
    return pixelErrorCount.exchange(0);
}

X11Port::X11Port()
    : s_(std::make_unique<State>()) {}

X11Port::~X11Port() {
    if (!s_->display) return;
    destroyTrayIcons(*s_);
    closePixelLink(*s_);
    restoreWallpaper(*s_);
    releaseSharedPicture(*s_);
    if (s_->gc) XFreeGC(s_->display, s_->gc);
    XCloseDisplay(s_->display);
    if (s_->wakeFd >= 0) close(s_->wakeFd);
    if (s_->timerFd >= 0) close(s_->timerFd);
}

bool X11Port::open(std::string& why) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        why = "an X display: DISPLAY is not set";
        return false;
    }
    XInitThreads();
    s_->display = XOpenDisplay(name);
    if (!s_->display) {
        why = std::string("an X display: cannot open DISPLAY \"") + name + "\"";
        return false;
    }
    XSetErrorHandler(ignoreError);
    XSetIOErrorHandler(connectionLost);
    Display* d = s_->display;
    s_->screen = DefaultScreen(d);
    s_->root = RootWindow(d, s_->screen);
    s_->visual = DefaultVisual(d, s_->screen);
    s_->depth = DefaultDepth(d, s_->screen);
    const Visual* v = s_->visual;
    if ((s_->depth != 24 && s_->depth != 32) || v->red_mask != 0xFF0000 || v->green_mask != 0xFF00 ||
        v->blue_mask != 0xFF) {
        why = "an X display of 24-bit colour";
        XCloseDisplay(d);
        s_->display = nullptr;
        return false;
    }
    s_->atoms.intern(d, s_->screen);
    int event = 0, error = 0, major = 0, minor = 0;
    Bool pixmaps = False;
    s_->hasShape = XShapeQueryExtension(d, &event, &error);
    s_->hasShm = XShmQueryVersion(d, &major, &minor, &pixmaps);
    s_->hasRandr = XRRQueryExtension(d, &s_->randrEvent, &error);
    s_->hasComposite = XCompositeQueryExtension(d, &event, &error);
    if (!XDamageQueryExtension(d, &s_->damageEvent, &error)) s_->damageEvent = 0;
    XGCValues values{};
    values.graphics_exposures = False;
    s_->gc = XCreateGC(d, s_->root, GCGraphicsExposures, &values);
    s_->wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    s_->timerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    // The tray host announces itself to the root window; wallpaper changes are property changes there;
    // windows coming and going tell when a search of the windows must be made again.
    XSelectInput(d, s_->root, StructureNotifyMask | SubstructureNotifyMask | PropertyChangeMask);
    watchDisplayChanges(*s_);
    watchCompositor(*s_);
    watchScreenSaver(*s_);
    watchEndSignals(*s_);
    s_->tray.hostArrived = registerMessage("TaskbarCreated");
    dockTrayIcons(*s_);
    return true;
}

} // namespace orvo::x11
