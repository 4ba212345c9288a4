// Pictures in memory the server shares, for either connection.
#include "X11State.h"

#include <X11/Xutil.h>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace orvo::x11 {

XImage* attachSharedImage(Display* display, Visual* visual, int depth, XShmSegmentInfo& info, int width,
                          int height, bool readOnly, int (*takeErrors)()) {
    XImage* image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &info,
                                    static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image) return nullptr;
    info.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
    void* memory = info.shmid >= 0 ? shmat(info.shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
    if (memory == reinterpret_cast<void*>(-1)) {
        if (info.shmid >= 0) shmctl(info.shmid, IPC_RMID, nullptr);
        XDestroyImage(image);
        return nullptr;
    }
    info.shmaddr = image->data = static_cast<char*>(memory);
    info.readOnly = readOnly ? True : False;
    takeErrors();
    XShmAttach(display, &info);
    XSync(display, False);
    // Gone once both sides have it: nothing is left behind however the program ends.
    shmctl(info.shmid, IPC_RMID, nullptr);
    if (takeErrors() != 0) { // a server on another machine cannot see this memory
        detachSharedImage(display, info, image);
        return nullptr;
    }
    return image;
}

void detachSharedImage(Display* display, XShmSegmentInfo& info, XImage*& image) {
    if (!image) return;
    XShmDetach(display, &info);
    XSync(display, False);
    shmdt(info.shmaddr);
    image->data = nullptr;
    XDestroyImage(image);
    image = nullptr;
}

} // namespace orvo::x11
