// Pixels to the server: the settings window's back buffer and the water's frames.
#include "X11Port.h"
#include "X11State.h"
#include "platform/PixelRows.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>

namespace orvo::x11 {

namespace {

bool drawable(const PixelView& v) {
    return v.bits && v.width > 0 && v.height > 0 && (v.bitsPerPixel == 24 || v.bitsPerPixel == 32);
}

// Shared memory big enough for width x height, kept from call to call; null when the server cannot
// take it, and from then on the connection carries the pixels.
XImage* sharedPicture(State& s, int width, int height) {
    if (!s.hasShm) return nullptr;
    if (s.shmImage && s.shmImage->width >= width && s.shmImage->height >= height) return s.shmImage;
    if (s.shmImage) {
        // Big enough for what it held too: the settings window and the water take turns with it.
        width = std::max(width, s.shmImage->width);
        height = std::max(height, s.shmImage->height);
    }
    releaseSharedPicture(s);
    s.shmImage =
        attachSharedImage(s.display, s.visual, s.depth, s.shmInfo, width, height, false, takeErrorCount);
    if (!s.shmImage) s.hasShm = false;
    return s.shmImage;
}

// Rows `r` of `v` (counted from the top) into `out`, whose first row and column are those of `box`;
// `streaming` for memory the server reads and this program does not.
void copyRows(const PixelView& v, const Rect& r, const Rect& box, uint8_t* out, int outStride,
              bool streaming) {
    const int bytes = v.bitsPerPixel / 8;
    out += static_cast<size_t>(r.left - box.left) * 4;
    for (int row = r.top; row < r.bottom; ++row) {
        const uint8_t* in = v.bits + static_cast<size_t>(v.height - 1 - row) * v.stride + r.left * bytes;
        uint8_t* to = out + static_cast<size_t>(row - box.top) * outStride;
        if (bytes == 4)
            std::memcpy(to, in, static_cast<size_t>(r.width()) * 4);
        else if (streaming)
            widenPixelsStreaming(in, to, r.width());
        else
            widenPixels(in, to, r.width());
    }
}

} // namespace

const std::vector<Rect>& frameParts(State& s, const PixelView& pixels, const std::vector<RowRange>& rows) {
    s.parts.clear();
    for (const RowRange& range : rows) {
        const Rect part =
            Rect{0, range.top, pixels.width, range.bottom}.intersected({0, 0, pixels.width, pixels.height});
        if (!part.isEmpty()) s.parts.push_back(part);
    }
    return s.parts;
}

void releaseSharedPicture(State& s) {
    detachSharedImage(s.display, s.shmInfo, s.shmImage);
}

void putPixels(State& s, ::Drawable drawable, GC gc, int x, int y, const PixelView& v,
               const std::vector<Rect>& parts) {
    Rect box;
    for (const Rect& r : parts) box = box.united(r);
    if (box.isEmpty()) return;
    if (XImage* shared = sharedPicture(s, box.width(), box.height())) {
        // Every part in its own place of the one picture, all sent before a single wait: a round trip a
        // call, not one a part.
        uint8_t* memory = reinterpret_cast<uint8_t*>(shared->data);
        for (const Rect& r : parts)
            if (!r.isEmpty()) copyRows(v, r, box, memory, shared->bytes_per_line, true);
        for (const Rect& r : parts)
            if (!r.isEmpty())
                XShmPutImage(s.display, drawable, gc, shared, r.left - box.left, r.top - box.top, x + r.left,
                             y + r.top, static_cast<unsigned>(r.width()), static_cast<unsigned>(r.height()),
                             False);
        // The memory is the next call's: the server must be done reading it first.
        XSync(s.display, False);
        return;
    }
    for (const Rect& r : parts) {
        if (r.isEmpty()) continue;
        const int width = r.width(), height = r.height();
        s.pixels.resize(static_cast<size_t>(width) * height);
        copyRows(v, r, r, reinterpret_cast<uint8_t*>(s.pixels.data()), width * 4, false);
        XImage* image = XCreateImage(s.display, s.visual, static_cast<unsigned>(s.depth), ZPixmap, 0,
                                     reinterpret_cast<char*>(s.pixels.data()), static_cast<unsigned>(width),
                                     static_cast<unsigned>(height), 32, width * 4);
        if (!image) return;
        image->byte_order = LSBFirst; // the pixels are in this machine's order; the server converts
        // Xlib copies the pixels into its request, so the vector is free for the next part.
        XPutImage(s.display, drawable, gc, image, 0, 0, x + r.left, y + r.top, static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
        image->data = nullptr; // the vector keeps its memory
        XDestroyImage(image);
    }
    XFlush(s.display);
}

void X11Port::present(WindowHandle window, const PixelView& backBuffer, const Rect& dirty) {
    const Rect r = dirty.intersected({0, 0, backBuffer.width, backBuffer.height});
    if (r.isEmpty() || !drawable(backBuffer) || !s_->windows.count(window)) return;
    putPixels(*s_, window, s_->gc, 0, 0, backBuffer, {r});
}

void X11Port::paintOnWindow(WindowHandle window, int x, int y, const PixelView& pixels,
                            const std::vector<RowRange>& rows) {
    if (!drawable(pixels) || rows.empty()) return;
    State& s = *s_;
    // Without a window: the desktop manager's window where there is one, else the root window, whose
    // drawing the server keeps out of every window over it.
    ::Window target = window ? window : findDesktopWindow(s);
    if (!target) target = s.root;
    if (target == s.root && paintWaterBackground(s, x, y, pixels, rows)) return;
    int originX = x, originY = y;
    if (target != s.root) {
        ::Window child = 0;
        if (!isWindowVisible(target) ||
            !XTranslateCoordinates(s.display, s.root, target, x, y, &originX, &originY, &child))
            return;
    }
    const std::vector<Rect>& parts = frameParts(s, pixels, rows);
    Rect box;
    for (const Rect& r : parts) box = box.united(r);
    if (box.isEmpty()) return;
    if (XImage* picture = framePicture(s, box.width(), box.height())) {
        uint8_t* memory = reinterpret_cast<uint8_t*>(picture->data);
        for (const Rect& r : parts) copyRows(pixels, r, box, memory, picture->bytes_per_line, true);
        putFrameParts(s, target, originX, originY, box, parts);
        return;
    }
    putPixels(s, target, s.gc, originX, originY, pixels, parts);
}

} // namespace orvo::x11
