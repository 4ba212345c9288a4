/*
 * Holds one picture in the default screen's format, which the X server fills or takes either
 * through a System V shared memory segment attached with MIT-SHM or, failing that, through a
 * client buffer sent over the connection. The constructor tries the shared path first and falls
 * back; valid() tells the caller whether either worked. read and put choose the XShm or plain Xlib
 * call by shared_, and put syncs, so the buffer may be rewritten as soon as it returns.
 */
#include "SharedImage.h"

#include <X11/Xutil.h>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace xmeasure {

namespace {

// Raised by countError while it is installed; attachShared zeroes it before XShmAttach and reads
// it after the sync, so any error from the attach shows up here.
int errors = 0;
int countError(Display*, XErrorEvent*) {
    ++errors;
    return 0;
}

} // namespace

SharedImage::SharedImage(const Screen& screen, int width, int height)
    : display_(screen.display)
    , width_(width)
    , height_(height) {
    // On success image_ points into the segment and plain_ stays empty.
    if (attachShared(screen)) return;
    // Without shared memory: four bytes a pixel, as the program's own fallback sends them.
    plain_.resize(static_cast<size_t>(width) * height * 4);
    // The image borrows plain_'s bytes, with 32-bit pixel units and a stride of width*4 (640 wide
    // gives 2560 bytes a row); if XCreateImage fails, image_ is null and valid() is false.
    image_ = XCreateImage(display_, screen.visual, static_cast<unsigned>(screen.depth), ZPixmap, 0,
                          reinterpret_cast<char*>(plain_.data()), static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 32, width * 4);
}

bool SharedImage::attachShared(const Screen& screen) {
    if (!XShmQueryExtension(display_)) return false;
    image_ = XShmCreateImage(display_, screen.visual, static_cast<unsigned>(screen.depth), ZPixmap, nullptr,
                             &info_, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
    if (!image_) return false;
    // The segment is sized from the stride Xlib chose times the rows, and mode 0600 keeps it to
    // this user.
    info_.shmid =
        shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * height_, IPC_CREAT | 0600);
    // shmat reports failure as (void*)-1, so a failed shmget is mapped to the same value and both
    // share one cleanup.
    void* memory = info_.shmid >= 0 ? shmat(info_.shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
    if (memory == reinterpret_cast<void*>(-1)) {
        if (info_.shmid >= 0) shmctl(info_.shmid, IPC_RMID, nullptr);
        XDestroyImage(image_);
        image_ = nullptr;
        return false;
    }
    info_.shmaddr = image_->data = static_cast<char*>(memory);
    info_.readOnly = False;
    errors = 0;
    // An attach error arrives asynchronously, so XSync forces the round trip while countError
    // stands in for the default handler, which would end the process.
    XErrorHandler previous = XSetErrorHandler(countError);
    XShmAttach(display_, &info_);
    XSync(display_, False);
    XSetErrorHandler(previous);
    // Gone once both sides let go, however this process ends.
    shmctl(info_.shmid, IPC_RMID, nullptr);
    if (errors != 0) { // a server on another machine cannot see this memory
        shmdt(info_.shmaddr);
        // data is cleared so that XDestroyImage does not free the address of the detached segment.
        image_->data = nullptr;
        XDestroyImage(image_);
        image_ = nullptr;
        return false;
    }
    shared_ = true;
    return true;
}

SharedImage::~SharedImage() {
    if (!image_) return;
    if (shared_) {
        // The detach is synced before shmdt, so the server lets go of the segment before this
        // process unmaps it.
        XShmDetach(display_, &info_);
        XSync(display_, False);
        shmdt(info_.shmaddr);
    }
    image_->data = nullptr; // ours, not Xlib's
    XDestroyImage(image_);
}

bool SharedImage::read(Drawable from, int x, int y) {
    // Fills the whole picture from (x, y) of the drawable; XGetSubImage writes into this image at
    // its origin instead of making a new one.
    if (shared_) return XShmGetImage(display_, from, image_, x, y, AllPlanes) != 0;
    return XGetSubImage(display_, from, x, y, static_cast<unsigned>(width_), static_cast<unsigned>(height_),
                        AllPlanes, ZPixmap, image_, 0, 0) != nullptr;
}

void SharedImage::put(Drawable to, GC gc, int x, int y) {
    if (shared_)
        XShmPutImage(display_, to, gc, image_, 0, 0, x, y, static_cast<unsigned>(width_),
                     static_cast<unsigned>(height_), False);
    else
        XPutImage(display_, to, gc, image_, 0, 0, x, y, static_cast<unsigned>(width_),
                  static_cast<unsigned>(height_));
    // No completion event is asked for, so this sync alone orders the put before the caller's next
    // write to the buffer.
    XSync(display_, False);
}

} // namespace xmeasure
