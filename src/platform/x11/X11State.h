#pragma once

#include "../Port.h"
#include "X11Atoms.h"
#include "X11RootBackground.h"
#include "X11ScreenSaver.h"
#include "X11Tray.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvo::x11 {

// One window of this program.
struct OwnWindow {
    WindowClient* client = nullptr;
    std::string className;
    std::string title;
    bool toolWindow = false;
    bool shown = false; // asked to be shown, as the program sees it
    bool minimized = false;
    bool paintPending = false;
    Rect bounds; // screen pixels, as last set or reported
};

// The connection the water's frames travel on, with its shared-memory picture: opened at the first frame,
// closed for good when the server cannot share memory with it.
struct PixelLink {
    std::mutex mutex; // the render thread may read the screen, which waits for the frame in flight
    bool tried = false;
    Display* display = nullptr;
    GC gc = nullptr;
    int completion = 0; // the event number of ShmCompletion
    XShmSegmentInfo info{};
    XImage* image = nullptr;
    bool busy = false; // the server may not have read the picture yet
};

struct TimerEntry {
    unsigned interval = 0;
    uint64_t due = 0; // tick count
};

// Everything the adapter keeps. The X connection is made thread-safe at open(); the queue of posted
// messages has its own lock, as other threads post to it.
struct State {
    Display* display = nullptr;
    int screen = 0;
    ::Window root = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    Atoms atoms;
    bool hasShape = false;
    bool hasShm = false;
    bool hasRandr = false;
    bool hasComposite = false;
    int damageEvent = 0; // the first event number of DAMAGE; 0: the server has none
    int randrEvent = 0;  // the first event number of RandR
    int shmCompletion = 0;

    std::map<::Window, OwnWindow> windows;
    ::Window captured = 0;
    ::Window moveAsked = 0; // the window manager was asked to move this window with the left button
    ::Window lockOwner = 0;

    std::mutex queueMutex;
    std::set<::Window> postable; // this program's windows, for posting from any thread
    std::deque<Message> posted;
    bool quit = false;
    int wakeFd = -1;  // eventfd: another thread posted
    int timerFd = -1; // timerfd: the earliest timer is due
    std::map<std::pair<::Window, unsigned>, TimerEntry> timers;

    Tray tray;
    SaverWatch saver;
    std::string clipboard;
    // Counts the changes to the root's children (a window made, gone, shown, hidden or moved to another
    // parent) and to the window manager's list: a search of the windows holds until the count moves.
    uint64_t treeChanges = 1;
    ::Window desktopWindow = 0; // the desktop manager's, as found at desktopAsOf
    uint64_t desktopAsOf = 0;
    std::map<std::string, uint64_t> classesAbsent; // class names no top-level window had, and as of when
    WaterBackground background;

    // Pixels on their way to the server, top-down, four bytes each: in shared memory where the server
    // has it, else in `pixels`.
    std::vector<uint32_t> pixels;
    std::vector<Rect> parts; // the parts of the frame being painted, kept from call to call
    XShmSegmentInfo shmInfo{};
    XImage* shmImage = nullptr;
    PixelLink link;
};

// Releases the X connection's hold on a shared-memory picture when done with it.
void releaseSharedPicture(State& s);
// A width x height picture in memory the server shares, attached on `display`, or null where the server
// cannot share it (takeErrors counts that connection's errors since its last call).
XImage* attachSharedImage(Display* display, Visual* visual, int depth, XShmSegmentInfo& info, int width,
                          int height, bool readOnly, int (*takeErrors)());
// Detaches and frees `image`, then null.
void detachSharedImage(Display* display, XShmSegmentInfo& info, XImage*& image);
// The parts of `pixels` that `rows` name, inside it, in s.parts.
const std::vector<Rect>& frameParts(State& s, const PixelView& pixels, const std::vector<RowRange>& rows);

// The frames' connection: a picture at least width x height that the server no longer reads, or null when
// the frames cannot go that way (then the loop's connection carries them).
XImage* framePicture(State& s, int width, int height);
// Puts the parts of the picture framePicture gave (its top-left is `box`'s) on `drawable`, the part's
// own place offset by (x, y), without waiting for the server.
void putFrameParts(State& s, ::Drawable drawable, int x, int y, const Rect& box,
                   const std::vector<Rect>& parts);
// Returns once the server has carried out every frame sent: before anything on the loop's connection that
// reads or clears what a frame painted.
void settleFrames(State& s);
void closePixelLink(State& s);

// Errors on the frames' connection are counted apart from the loop's.
void setPixelDisplay(Display* display);
int takePixelErrorCount();

// Puts the parts (rows counted from the top) of `v` on `drawable` through `gc`, the pixel (0, 0) of `v` at
// (x, y), and returns once the server has them all: one round trip for all the parts.
void putPixels(State& s, ::Drawable drawable, GC gc, int x, int y, const PixelView& v,
               const std::vector<Rect>& parts);

// The width and height of a window or pixmap; false when it is gone.
bool drawableSize(State& s, ::Drawable d, int& width, int& height);

// `source` of the picture in `image` (whose top-left is `shown`'s, in the same coordinates), stretched into
// `target` by nearest pixel; what lies outside the picture is black.
void stretchPicture(const XImage& image, const Rect& shown, const Rect& source, const PixelView& target);

// The milliseconds of the monotonic clock, as tickCount gives them.
uint64_t ticks();

// Errors the server reported since the last call; the error handler counts them instead of ending.
int takeErrorCount();

// Window search helpers shared by the window and shell parts.
std::string windowTitleOf(State& s, ::Window w);
std::string windowClassOf(State& s, ::Window w);
std::vector<::Window> windowProperty(State& s, ::Window w, Atom property);
bool cardinalProperty(State& s, ::Window w, Atom property, long& value);

// The desktop manager's window (_NET_WM_WINDOW_TYPE_DESKTOP), or 0.
::Window findDesktopWindow(State& s);

// A client message of `type` about `about` to the window manager, through the root window.
void sendToRoot(State& s, ::Window about, Atom type, long a, long b = 0, long c = 0, long d = 0, long e = 0);

// The left button went down again (`released` false) or came up on `window`, whose move the window manager
// was asked for: a release the window sees means the window manager never took the move up.
void endMoveRequest(State& s, ::Window window, bool released);

// Queues a message for the loop and wakes it, from any thread.
void postToQueue(State& s, const Message& m);

} // namespace orvo::x11
