// The water's frames travel on a connection of their own. On the loop's connection every frame ended in
// a round trip (the shared memory is the next frame's, so the server must be done reading it): the program
// slept until the answer came and the loop woke for it. Here the server's word that it has read a frame
// is a completion event on a connection nobody polls: it waits in the socket until the next frame looks,
// by which time it has long come, so a frame costs no wait and wakes nothing.
#include "X11State.h"

#include <X11/Xutil.h>

namespace orvo::x11 {

namespace {

void releasePicture(PixelLink& link) {
    detachSharedImage(link.display, link.info, link.image);
    link.busy = false;
}

bool attachPicture(State& s, PixelLink& link, int width, int height) {
    link.image = attachSharedImage(link.display, s.visual, s.depth, link.info, width, height, true,
                                   takePixelErrorCount);
    return link.image != nullptr;
}

void close(PixelLink& link) {
    if (!link.display) return;
    releasePicture(link);
    if (link.gc) XFreeGC(link.display, link.gc);
    link.gc = nullptr;
    setPixelDisplay(nullptr);
    XCloseDisplay(link.display);
    link.display = nullptr;
}

bool open(State& s, PixelLink& link) {
    link.tried = true;
    if (!s.hasShm) return false;
    link.display = XOpenDisplay(DisplayString(s.display));
    if (!link.display) return false;
    int event = 0, error = 0, major = 0, minor = 0;
    Bool pixmaps = False;
    if (!XQueryExtension(link.display, "MIT-SHM", &major, &event, &error) ||
        !XShmQueryVersion(link.display, &major, &minor, &pixmaps)) {
        XCloseDisplay(link.display);
        link.display = nullptr;
        return false;
    }
    setPixelDisplay(link.display);
    link.completion = event + ShmCompletion;
    XGCValues values{};
    values.graphics_exposures = False;
    link.gc = XCreateGC(link.display, RootWindow(link.display, s.screen), GCGraphicsExposures, &values);
    return true;
}

// Takes what the server has sent so far, without waiting: completion events free the picture.
void takeNews(PixelLink& link) {
    while (XPending(link.display)) {
        XEvent e;
        XNextEvent(link.display, &e);
        if (e.type == link.completion &&
            reinterpret_cast<const XShmCompletionEvent&>(e).shmseg == link.info.shmseg)
            link.busy = false;
    }
}

void waitUntilRead(PixelLink& link) {
    if (!link.display || !link.busy) return;
    takeNews(link);
    if (!link.busy) return;
    // Still on its way (a busy server): every request before the answer has been carried out, the put
    // too, even one that failed and so sent no event.
    XSync(link.display, False);
    link.busy = false;
    takeNews(link);
}

} // namespace

XImage* framePicture(State& s, int width, int height) {
    PixelLink& link = s.link;
    std::lock_guard<std::mutex> lock(link.mutex);
    if (!link.display && (link.tried || !open(s, link))) return nullptr;
    waitUntilRead(link);
    if (link.image && link.image->width >= width && link.image->height >= height) return link.image;
    if (link.image) {
        width = std::max(width, link.image->width);
        height = std::max(height, link.image->height);
    }
    releasePicture(link);
    if (!attachPicture(s, link, width, height)) {
        close(link); // the loop's connection carries the frames from now on
        return nullptr;
    }
    return link.image;
}

void putFrameParts(State& s, ::Drawable drawable, int x, int y, const Rect& box,
                   const std::vector<Rect>& parts) {
    PixelLink& link = s.link;
    std::lock_guard<std::mutex> lock(link.mutex);
    const Rect* last = nullptr;
    for (const Rect& r : parts)
        if (!r.isEmpty()) last = &r;
    for (const Rect& r : parts)
        if (!r.isEmpty())
            // Only the last asks for word: the server carries out one connection's requests in order.
            XShmPutImage(link.display, drawable, link.gc, link.image, r.left - box.left, r.top - box.top,
                         x + r.left, y + r.top, static_cast<unsigned>(r.width()),
                         static_cast<unsigned>(r.height()), &r == last ? True : False);
    link.busy = last != nullptr;
    XFlush(link.display);
}

void settleFrames(State& s) {
    PixelLink& link = s.link;
    std::lock_guard<std::mutex> lock(link.mutex);
    if (!link.display || !link.busy) return;
    XSync(link.display, False);
    link.busy = false;
    takeNews(link);
}

void closePixelLink(State& s) {
    std::lock_guard<std::mutex> lock(s.link.mutex);
    close(s.link);
}

} // namespace orvo::x11
