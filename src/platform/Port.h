#pragma once

#include "Geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvo {

using WindowHandle = std::uintptr_t;

struct Message {
    WindowHandle window = 0;
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

// Pixels in device-independent layout: rows bottom-up, `bits` is the bottom row, `stride` bytes a row.
struct PixelView {
    uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 32; // 24 (blue, green, red) or 32 (blue, green, red, unused)
    int stride = 0;
};

// Rows [top, bottom) of a picture, counted from its top.
struct RowRange {
    int top = 0;
    int bottom = 0;
    bool operator==(const RowRange&) const = default;
};

// Receives the messages of one window; the adapter calls it on the window's thread.
class WindowClient {
public:
    virtual intptr_t handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;

protected:
    ~WindowClient() = default;
};

struct WindowOptions {
    std::string className;
    std::string title;
    Rect bounds;
    bool toolWindow = false; // kept off the taskbar
};

enum class ShowMode { Hide, Show, ShowNoActivate, Minimize, Restore };

enum class BoxIcon { Error, Warning };

enum class TrayAction { Add, Modify, Delete };

struct TrayIconData {
    WindowHandle window = 0;
    unsigned id = 0;
    uint32_t callbackMessage = 0;
    std::string hint;
    int iconSize = 16;
    std::vector<uint32_t> iconPixels; // iconSize x iconSize, top-down, 0x00RRGGBB, fuchsia is see-through
};

// One display of the desktop, in the coordinates of the virtual screen they make up together: the primary
// monitor's top-left corner is (0, 0), the others may lie left of or above it.
struct Monitor {
    Rect bounds;
    Rect workArea; // without the task bars
    bool primary = false;
    bool operator==(const Monitor&) const = default;
};

struct MenuEntry {
    std::string caption;
    bool enabled = true;
};

// What the program asks of the system, no wider. Everything above the platform layer talks to this.
class Port {
public:
    virtual ~Port() = default;

    // Process
    virtual std::string executablePath() = 0;
    virtual std::string commandLine() = 0; // raw, program path included
    virtual void messageBox(const std::string& text, const std::string& caption, BoxIcon icon) = 0;
    // Held until the process ends; false when another process holds the same name.
    virtual bool acquireNamedLock(const std::string& name) = 0;
    virtual void setCurrentThreadIdle() = 0;
    virtual void sleep(unsigned milliseconds) = 0;
    virtual uint64_t tickCount() = 0;

    // Top-level windows
    virtual WindowHandle createWindow(const WindowOptions& options, WindowClient* client) = 0;
    virtual void destroyWindow(WindowHandle window) = 0;
    virtual void showWindow(WindowHandle window, ShowMode mode) = 0;
    // Has the window repaint what is invalid in it before returning.
    virtual void updateWindow(WindowHandle window) = 0;
    virtual bool isWindowVisible(WindowHandle window) = 0;
    virtual bool isWindow(WindowHandle window) = 0;
    virtual void setWindowTitle(WindowHandle window, const std::string& title) = 0;
    virtual std::string windowTitle(WindowHandle window) = 0;
    virtual void setWindowBounds(WindowHandle window, const Rect& bounds) = 0;
    virtual Rect windowBounds(WindowHandle window) = 0;
    // Empty list: the whole rectangle again.
    virtual void setWindowRegion(WindowHandle window, const std::vector<Rect>& rects) = 0;
    virtual void present(WindowHandle window, const PixelView& backBuffer, const Rect& dirty) = 0;
    virtual void invalidateWindow(WindowHandle window) = 0;
    virtual void setForeground(WindowHandle window) = 0;
    virtual WindowHandle foregroundWindow() = 0;
    virtual void beginMove(WindowHandle window) = 0;
    virtual void setCapture(WindowHandle window) = 0;
    virtual void releaseCapture() = 0;
    virtual WindowHandle captureWindow() = 0;
    // Empty class or title matches any.
    virtual WindowHandle findWindow(const std::string& className, const std::string& title) = 0;
    virtual WindowHandle findChildWindow(WindowHandle parent, const std::string& className,
                                         const std::string& title) = 0;
    // Top-level windows in z-order, topmost first.
    virtual std::vector<WindowHandle> topLevelWindows() = 0;
    virtual WindowHandle parentWindow(WindowHandle window) = 0;
    // The window's class name; empty once the window is gone.
    virtual std::string windowClassName(WindowHandle window) = 0;
    virtual bool isWindowMinimized(WindowHandle window) = 0;
    // Shown by its style but kept off the screen by the system: another virtual desktop's, a suspended app's.
    virtual bool isWindowCloaked(WindowHandle window) = 0;
    virtual uint32_t windowProcessId(WindowHandle window) = 0;
    virtual uint32_t currentProcessId() = 0;
    virtual bool postMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
    virtual intptr_t sendMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                                 intptr_t lParam) = 0;
    // The calls above wait for the window's thread, which another program may have stopped; these never
    // wait for it, or only as long as they are told.
    // Asks the window's thread to show or hide it and returns at once; false when the request was refused.
    virtual bool showWindowWithoutWaiting(WindowHandle window, ShowMode mode) = 0;
    // The system judges that the window's thread has stopped serving its messages.
    virtual bool isWindowHung(WindowHandle window) = 0;
    // updateWindow, waiting at most about `milliseconds` for the window's thread; false when it did not
    // answer in time.
    virtual bool updateWindowWithin(WindowHandle window, unsigned milliseconds) = 0;
    // sendMessage, waiting at most about `milliseconds`; false when the window did not answer in time.
    virtual bool sendMessageWithin(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                                   unsigned milliseconds) = 0;
    // The number the system gives a message name, the same in every process; 0 on failure.
    virtual uint32_t registerMessage(const std::string& name) = 0;

    // Screen and desktop. The screen is the primary monitor; the desktop spans every monitor.
    virtual int screenWidth() = 0;
    virtual int screenHeight() = 0;
    // The primary monitor first; never empty.
    virtual std::vector<Monitor> monitors() = 0;
    // The virtual screen: all monitors together.
    Rect desktopRect();
    virtual Rect workArea() = 0;
    // Pictures the display shows a second; 60 where the system does not say.
    virtual int displayRefreshRate() = 0;
    // Pixels per logical inch of the display: 96 at 100 %, 144 at 150 %.
    virtual int displayDpi() = 0;
    // The system's version as major * 100 + minor: 601 for Windows 7, 1000 for Windows 10 and 11.
    virtual int systemVersion() = 0;
    // Copies `source` (screen pixels) into `target`, stretched to the target's size; false on failure.
    virtual bool captureScreen(const Rect& source, const PixelView& target) = 0;
    // captureScreen reads the desktop's own picture, which no window covers, so nothing need be hidden
    // for a capture.
    virtual bool capturesUnderWindows() { return false; }
    // The window a desktop manager draws the desktop's icons in, over the wallpaper, where no Windows shell
    // does (whose layers are found by their classes); printWindow reads it. 0 where there is none.
    virtual WindowHandle desktopManagerWindow() { return 0; }
    // As captureScreen, but what `window` paints of `source` itself, whatever covers it or lies over it
    // on the screen: the window is asked to print itself. False when it cannot be asked or gives nothing.
    virtual bool printWindow(WindowHandle window, const Rect& source, const PixelView& target) = 0;
    // Paints the given rows of `pixels` on `window` (0: the whole screen), the picture's top-left corner
    // at the screen point (x, y). Nothing is painted on a window that is gone or hidden.
    virtual void paintOnWindow(WindowHandle window, int x, int y, const PixelView& pixels,
                               const std::vector<RowRange>& rows) = 0;
    virtual void invalidateScreen() = 0;
    // A full-screen program (a game, a film) or a presentation has the screen.
    virtual bool fullScreenProgramInFront() = 0;
    // From now on `window` hears of the session's lock and connection (msg::SessionChange) and of the
    // display going off and on (msg::PowerBroadcast); false where the system tells of neither.
    virtual bool watchSessionAndDisplay(WindowHandle window) = 0;
    virtual Point cursorPosition() = 0;
    virtual bool isKeyDown(int virtualKey) = 0;
    virtual void beep() = 0;

    // Message loop and timers
    virtual bool getMessage(Message& out) = 0; // false on quit
    virtual bool peekMessage(Message& out) = 0;
    virtual void dispatchMessage(const Message& message) = 0;
    virtual void postQuit() = 0;
    virtual void setTimer(WindowHandle window, unsigned id, unsigned milliseconds) = 0;
    virtual void killTimer(WindowHandle window, unsigned id) = 0;

    // Shell
    virtual bool trayIcon(TrayAction action, const TrayIconData& data) = 0;
    // Something shows the notification area's icons now, so a window hidden to it can be had back.
    virtual bool trayHostPresent() { return true; }
    virtual void shellOpen(WindowHandle window, const std::string& target) = 0;
    // Shows the menu at a screen point; returns the chosen index or -1.
    virtual int popupMenu(WindowHandle owner, Point at, const std::vector<MenuEntry>& items) = 0;
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    // Registry, per-user root. Paths use "\" separators.
    virtual bool registryKeyExists(const std::string& key) = 0;
    virtual bool registryRead(const std::string& key, const std::string& name, std::string& value) = 0;
    virtual bool registryWrite(const std::string& key, const std::string& name, const std::string& value) = 0;

    // Profile (ini) files are read one key at a time; they are written whole (writeWholeFile).
    virtual std::string readProfileString(const std::string& file, const std::string& section,
                                          const std::string& key, const std::string& fallback) = 0;
    // Folders, with a trailing separator.
    virtual std::string tempFolder() = 0;
    virtual std::string windowsFolder() = 0;
    virtual std::string systemFolder() = 0;
    virtual bool fileExists(const std::string& path) = 0;
    virtual bool readFile(const std::string& path, std::vector<uint8_t>& data) = 0;
    // Fails when the file exists already (exclusive create). On the disk when it returns true.
    virtual bool createNewFile(const std::string& path, const std::vector<uint8_t>& data) = 0;
    virtual bool deleteFile(const std::string& path) = 0;
    // Moves `from` over the file `to` in one step, written through to the disk: `to` is then the old
    // file or the new one, never a mix. Refused, and nothing changed, when `to` is read-only.
    virtual bool replaceFile(const std::string& from, const std::string& to) = 0;
};

// The adapter in use: set once by the entry point or a test before anything else runs.
Port& port();
void setPort(Port* port);

} // namespace orvo
