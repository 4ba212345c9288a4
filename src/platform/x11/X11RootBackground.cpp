#include "X11RootBackground.h"

#include "X11State.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xfixes.h>

#include <string>

namespace orvo::x11 {

namespace {

Pixmap namedPixmap(State& s, Atom property) {
    const std::vector<::Window> values = windowProperty(s, s.root, property);
    return values.empty() ? 0 : values.front();
}

bool usablePixmap(State& s, Pixmap p) {
    ::Window rootOf = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    return p && XGetGeometry(s.display, p, &rootOf, &x, &y, &width, &height, &border, &depth) &&
           static_cast<int>(depth) == s.depth;
}

void name(State& s, Atom property, Pixmap p) {
    if (p)
        XChangeProperty(s.display, s.root, property, XA_PIXMAP, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&p), 1);
    else
        XDeleteProperty(s.display, s.root, property);
}

void writeRecord(State& s, const WaterBackgroundRecord& record) {
    const std::vector<unsigned long> values = record.values();
    XChangeProperty(s.display, s.root, s.background.recordName, XA_PIXMAP, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

// Made the way wallpaper setters make theirs, on a connection that ends at once with its resources kept:
// the picture outlives this program however it ends, and the next setter frees it.
Pixmap keptPixmap(State& s, unsigned width, unsigned height) {
    Display* other = XOpenDisplay(DisplayString(s.display));
    if (!other) return 0;
    XSetCloseDownMode(other, RetainPermanent);
    const Pixmap p =
        XCreatePixmap(other, RootWindow(other, s.screen), width, height, static_cast<unsigned>(s.depth));
    XCloseDisplay(other);
    return usablePixmap(s, p) ? p : 0;
}

void tileWith(State& s, Pixmap target, Pixmap tile, unsigned width, unsigned height) {
    XGCValues values{};
    values.fill_style = FillTiled;
    values.tile = tile;
    GC gc = XCreateGC(s.display, target, GCFillStyle | GCTile, &values);
    XFillRectangle(s.display, target, gc, 0, 0, width, height);
    XFreeGC(s.display, gc);
}

bool showWater(State& s) {
    const Pixmap rootPicture = namedPixmap(s, s.atoms.rootPixmap);
    if (!usablePixmap(s, rootPicture)) return false;
    const auto width = static_cast<unsigned>(DisplayWidth(s.display, s.screen));
    const auto height = static_cast<unsigned>(DisplayHeight(s.display, s.screen));
    const Pixmap water = keptPixmap(s, width, height);
    if (!water) return false;
    tileWith(s, water, rootPicture, width, height);
    const WaterBackgroundRecord record{
        water, rootPicture, namedPixmap(s, s.atoms.esetrootPixmap),
        XCreatePixmap(s.display, s.root, 1, 1, static_cast<unsigned>(s.depth))};
    // Written first: a run killed from here on leaves enough behind to be undone.
    writeRecord(s, record);
    name(s, s.atoms.rootPixmap, water);
    name(s, s.atoms.esetrootPixmap, water);
    XSetWindowBackgroundPixmap(s.display, s.root, water);
    XSync(s.display, False);
    s.background.shown = record;
    return true;
}

// The water's pixmap goes with the record; the root shows the wallpaper again.
void putBack(State& s, const WaterBackgroundRecord& record) {
    name(s, s.atoms.rootPixmap, record.rootPicture);
    name(s, s.atoms.esetrootPixmap, record.esetroot);
    XSetWindowBackgroundPixmap(s.display, s.root, record.rootPicture);
    XClearArea(s.display, s.root, 0, 0, 0, 0, True);
    XKillClient(s.display, record.water);
    XDeleteProperty(s.display, s.root, s.background.recordName);
    XSync(s.display, False);
}

void forgetWater(State& s) {
    WaterBackground& b = s.background;
    if (b.shown.owner) XFreePixmap(s.display, b.shown.owner);
    b.shown = {};
}

// A setter that follows the root-pixmap convention has freed the water as it frees any earlier setter's
// picture; the wallpaper the water stood in for is then freed as that setter would have done.
void wallpaperReplaced(State& s, Pixmap rootPictureNow, Pixmap esetrootNow) {
    const WaterBackgroundRecord& r = s.background.shown;
    XDeleteProperty(s.display, s.root, s.background.recordName);
    if (usablePixmap(s, r.water))
        XKillClient(s.display, r.water);
    else if (r.rootPicture && r.rootPicture == r.esetroot && r.rootPicture != rootPictureNow &&
             r.rootPicture != esetrootNow)
        XKillClient(s.display, r.rootPicture);
    // Setters write the two properties one at a time: the one that still names the water would name a
    // picture that is gone, and the next copy would be made of that.
    if (rootPictureNow == r.water && esetrootNow != r.water) name(s, s.atoms.rootPixmap, esetrootNow);
    if (esetrootNow == r.water && rootPictureNow != r.water) name(s, s.atoms.esetrootPixmap, rootPictureNow);
    forgetWater(s);
}

void putBackLeftWater(State& s) {
    const auto record = WaterBackgroundRecord::from(windowProperty(s, s.root, s.background.recordName));
    if (!record) return;
    const bool ownerAlive = usablePixmap(s, record->owner);
    if (waterLeftBehind(*record, namedPixmap(s, s.atoms.rootPixmap), ownerAlive,
                        usablePixmap(s, record->rootPicture)))
        putBack(s, *record);
    else if (!ownerAlive)
        XDeleteProperty(s.display, s.root, s.background.recordName);
}

} // namespace

void watchCompositor(State& s) {
    WaterBackground& b = s.background;
    Display* d = s.display;
    b.compositorSelection = XInternAtom(d, ("_NET_WM_CM_S" + std::to_string(s.screen)).c_str(), False);
    b.recordName = XInternAtom(d, "_ORVO_DUZADA_WATER", False);
    int error = 0, major = 0, minor = 0;
    if (XFixesQueryExtension(d, &b.fixesEvent, &error) && XFixesQueryVersion(d, &major, &minor) && major >= 1)
        XFixesSelectSelectionInput(d, s.root, b.compositorSelection,
                                   XFixesSetSelectionOwnerNotifyMask |
                                       XFixesSelectionWindowDestroyNotifyMask |
                                       XFixesSelectionClientCloseNotifyMask);
    else
        b.fixesEvent = 0;
    b.compositorRuns = XGetSelectionOwner(d, b.compositorSelection) != None;
    putBackLeftWater(s);
}

bool compositorEvent(State& s, const XEvent& e) {
    WaterBackground& b = s.background;
    if (!b.fixesEvent || e.type != b.fixesEvent + XFixesSelectionNotify) return false;
    b.compositorRuns = XGetSelectionOwner(s.display, b.compositorSelection) != None;
    b.cannotShow = false;
    // Without a compositor the root shows what is drawn on it: the water goes there from the next frame.
    if (!b.compositorRuns) restoreWallpaper(s);
    return true;
}

bool paintWaterBackground(State& s, int x, int y, const PixelView& pixels,
                          const std::vector<RowRange>& rows) {
    WaterBackground& b = s.background;
    if (!b.compositorRuns || b.cannotShow) return false;
    if (!b.shown.water && !showWater(s)) {
        b.cannotShow = true;
        return false;
    }
    putPixels(s, b.shown.water, s.gc, x, y, pixels, frameParts(s, pixels, rows));
    XChangeProperty(s.display, s.root, s.atoms.rootPixmap, XA_PIXMAP, 32, PropModeAppend,
                    reinterpret_cast<unsigned char*>(&b.shown.water), 0);
    XFlush(s.display);
    return true;
}

void restoreWallpaper(State& s) {
    WaterBackground& b = s.background;
    if (!b.shown.water) return;
    if (usablePixmap(s, b.shown.rootPicture))
        putBack(s, b.shown);
    else // the wallpaper went meanwhile: the water's copy of it stays the wallpaper
        XDeleteProperty(s.display, s.root, b.recordName);
    b.putBack = b.shown;
    forgetWater(s);
}

void screenResized(State& s) {
    const Pixmap water = s.background.shown.water;
    int width = 0, height = 0;
    if (!water || (drawableSize(s, water, width, height) && width == DisplayWidth(s.display, s.screen) &&
                   height == DisplayHeight(s.display, s.screen)))
        return;
    restoreWallpaper(s);
}

Pixmap wallpaperBehindWater(const State& s, Atom property, Pixmap named) {
    const WaterBackgroundRecord& shown = s.background.shown;
    if (!shown.water || named != shown.water) return named;
    return property == s.atoms.rootPixmap ? shown.rootPicture : shown.esetroot;
}

bool ownWallpaperNotice(State& s, const XPropertyEvent& e) {
    WaterBackground& b = s.background;
    const Pixmap named = namedPixmap(s, e.atom);
    if (b.shown.water) {
        if (named == b.shown.water) return true;
        wallpaperReplaced(s, namedPixmap(s, s.atoms.rootPixmap), namedPixmap(s, s.atoms.esetrootPixmap));
    } else if (b.putBack.water &&
               named == (e.atom == s.atoms.rootPixmap ? b.putBack.rootPicture : b.putBack.esetroot)) {
        return true;
    }
    b.putBack = {};
    b.cannotShow = false;
    return false;
}

} // namespace orvo::x11
