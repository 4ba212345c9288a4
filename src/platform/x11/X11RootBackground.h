#pragma once

#include "../Port.h"
#include "WaterBackgroundRecord.h"

#include <X11/Xlib.h>

#include <vector>

namespace orvo::x11 {

struct State;

// A compositing manager draws the root's background picture (the pixmap _XROOTPMAP_ID names) behind
// every window and never what is drawn on the root itself. Where one runs, the water is drawn into a
// copy of that picture which the properties name while the water shows. Compositors re-read the picture
// when the property changes, so every frame appends nothing to _XROOTPMAP_ID: a notice that never
// overwrites a wallpaper another program has just set. Both xcompmgr and picom (xrender) repaint the
// whole screen for such a notice. The copy is kept by the server after this program is gone (like a
// wallpaper setter's), so a killed run leaves its last frame showing, never a black screen; a record on
// the root lets the next start put the wallpaper back.
struct WaterBackground {
    Atom compositorSelection = 0; // _NET_WM_CM_S<screen>
    Atom recordName = 0;
    int fixesEvent = 0; // XFixes' first event number; 0: the compositor is looked for at start only
    bool compositorRuns = false;
    bool cannotShow = false;       // tried and failed: not again until the wallpaper or compositor changes
    WaterBackgroundRecord shown;   // no water: the wallpaper is in the properties
    WaterBackgroundRecord putBack; // the last wallpaper put back, whose notices are this program's own
};

// Looks for the compositing manager and watches it come and go; puts back the wallpaper a killed run
// left its water in.
void watchCompositor(State& s);

// A compositing manager came or went; false when `e` tells of neither.
bool compositorEvent(State& s, const XEvent& e);

// Paints `rows` of `pixels` at (x, y) into the root's background picture; false where no compositing
// manager runs or there is no wallpaper picture to stand in for, and the root itself is to be painted.
bool paintWaterBackground(State& s, int x, int y, const PixelView& pixels, const std::vector<RowRange>& rows);

// The wallpaper's own properties and background again, as they were before the water.
void restoreWallpaper(State& s);

// The screen took another size: a copy of the old size would leave part of the screen showing neither
// water nor wallpaper, so the wallpaper goes back and the next frame makes a copy of the new size.
void screenResized(State& s);

// What `property` named before the water where it names the water now, else `named`.
Pixmap wallpaperBehindWater(const State& s, Atom property, Pixmap named);

// True for a wallpaper property notice this program caused. Another program's wallpaper ends the water's
// hold on the properties.
bool ownWallpaperNotice(State& s, const XPropertyEvent& e);

} // namespace orvo::x11
