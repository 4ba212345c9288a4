// The desktop's picture: the wallpaper the root window shows, which no window covers.
#include "X11Port.h"
#include "X11State.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstring>

namespace orvo::x11 {

namespace {

// The pixmap a wallpaper setter left as the root's background, checked to be still there; 0 when none.
Pixmap wallpaperPixmap(State& s) {
    // The two properties are tried in this order, and the first whose pixmap still exists at the
    // screen's depth wins.
    for (Atom property : {s.atoms.rootPixmap, s.atoms.esetrootPixmap}) {
        const std::vector<::Window> values = windowProperty(s, s.root, property);
        // An empty or zero value means no setter wrote this property, so the next one is tried.
        if (values.empty() || !values.front()) continue;
        const Pixmap named = wallpaperBehindWater(s, property, values.front());
        ::Window rootOf = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        // XGetGeometry fails for a pixmap freed after the property was written, and the installed
        // error handler only counts that error; a pixmap of another depth is refused too.
        if (XGetGeometry(s.display, named, &rootOf, &x, &y, &width, &height, &border, &depth) &&
            static_cast<int>(depth) == s.depth)
            return named;
    }
    return 0;
}

} // namespace

// Width and height are written only on success; on failure they keep the caller's values.
bool drawableSize(State& s, ::Drawable d, int& width, int& height) {
    ::Window rootOf = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    if (!XGetGeometry(s.display, d, &rootOf, &x, &y, &w, &h, &border, &depth)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Nearest-neighbour scale from source to target: each target pixel takes the source pixel its
// position maps to, read from the image only where that pixel lies inside shown and black
// elsewhere. The image's pixels are read as 32-bit values.
void stretchPicture(const XImage& image, const Rect& shown, const Rect& source, const PixelView& target) {
    const int bytes = target.bitsPerPixel / 8;
    for (int ty = 0; ty < target.height; ++ty) {
        // The 64-bit product cannot overflow; e.g. source top 100 and height 600 into a target 300
        // high maps ty 150 to 100 + 150*600/300 = 400.
        const int sy =
            source.top + static_cast<int>(static_cast<int64_t>(ty) * source.height() / target.height);
        // Rows are filled bottom-up, so target row 0 holds the source's last line.
        uint8_t* out = target.bits + static_cast<size_t>(target.height - 1 - ty) * target.stride;
        const bool rowInside = sy >= shown.top && sy < shown.bottom;
        const auto* in = rowInside
                             ? reinterpret_cast<const uint32_t*>(
                                   image.data + static_cast<size_t>(sy - shown.top) * image.bytes_per_line)
                             : nullptr;
        for (int tx = 0; tx < target.width; ++tx) {
            const int sx =
                source.left + static_cast<int>(static_cast<int64_t>(tx) * source.width() / target.width);
            // Bytes go low first, so a 0x00RRGGBB pixel lands as blue, green, red; a 32-bit target
            // gets a fourth byte of zero.
            const uint32_t pixel = in && sx >= shown.left && sx < shown.right ? in[sx - shown.left] : 0;
            uint8_t* p = out + static_cast<size_t>(tx) * bytes;
            p[0] = static_cast<uint8_t>(pixel);
            p[1] = static_cast<uint8_t>(pixel >> 8);
            p[2] = static_cast<uint8_t>(pixel >> 16);
            if (bytes == 4) p[3] = 0;
        }
    }
}

::Window findDesktopWindow(State& s) {
    // The answer is cached until treeChanges moves, and translateEvent bumps that counter on root
    // structure and client-list changes.
    if (s.desktopAsOf == s.treeChanges) return s.desktopWindow;
    s.desktopAsOf = s.treeChanges;
    s.desktopWindow = 0;
    // The first client window whose type list holds the desktop type is taken; when none is found,
    // 0 is cached as well.
    for (::Window w : windowProperty(s, s.root, s.atoms.netClientList))
        for (::Window type : windowProperty(s, w, s.atoms.netWmWindowType))
            if (type == s.atoms.netWmWindowTypeDesktop) return s.desktopWindow = w;
    return 0;
}

bool X11Port::captureScreen(const Rect& source, const PixelView& target) {
    // Only 24- and 32-bit targets with pixels and a positive size are accepted.
    if (source.isEmpty() || !target.bits || target.width <= 0 || target.height <= 0 ||
        (target.bitsPerPixel != 24 && target.bitsPerPixel != 32))
        return false;
    State& s = *s_;
    settleFrames(s); // what the screen shows includes the frames sent
    // The wallpaper itself where a setter left it, else what the screen shows.
    const Pixmap wallpaper = wallpaperPixmap(s);
    const ::Drawable from = wallpaper ? wallpaper : s.root;
    int width = 0, height = 0;
    if (!drawableSize(s, from, width, height)) return false;
    // Only the part of source on the drawable is read; e.g. source {-10,0,90,50} on a 1920x1080
    // root reads {0,0,90,50}, and the 10 columns off the screen come out black.
    const Rect shown = source.intersected({0, 0, width, height});
    if (shown.isEmpty()) return false;
    XImage* image = XGetImage(s.display, from, shown.left, shown.top, static_cast<unsigned>(shown.width()),
                              static_cast<unsigned>(shown.height()), AllPlanes, ZPixmap);
    if (!image) return false;
    // stretchPicture reads 4-byte pixels, so any other layout is reported as a failed capture.
    const bool ok = image->bits_per_pixel == 32;
    if (ok) stretchPicture(*image, shown, source, target);
    XDestroyImage(image);
    return ok;
}

bool X11Port::capturesUnderWindows() {
    // True only when a wallpaper pixmap would be read; the root's own image includes the windows
    // over it.
    return wallpaperPixmap(*s_) != 0;
}

WindowHandle X11Port::desktopManagerWindow() {
    return findDesktopWindow(*s_);
}

void X11Port::invalidateScreen() {
    // The root shows its background again where the water was; the desktop manager repaints its window.
    settleFrames(*s_); // no frame sent before may land after the clearing
    restoreWallpaper(*s_);
    // Width and height 0 reach the window's edges, and True makes the server send Expose events so
    // the area is painted again.
    XClearArea(s_->display, s_->root, 0, 0, 0, 0, True);
    if (const ::Window desktop = findDesktopWindow(*s_)) XClearArea(s_->display, desktop, 0, 0, 0, 0, True);
    XFlush(s_->display);
}

bool X11Port::fullScreenProgramInFront() {
    const WindowHandle front = foregroundWindow();
    if (!front) return false;
    // Full screen is judged from the front window's _NET_WM_STATE list holding the fullscreen
    // atom.
    for (::Window state : windowProperty(*s_, front, s_->atoms.netWmState))
        if (state == s_->atoms.netWmStateFullscreen) return true;
    return false;
}

bool X11Port::watchSessionAndDisplay(WindowHandle) {
    // No watch is set up, so false is returned and the window is ignored.
    return false;
}

} // namespace orvo::x11
