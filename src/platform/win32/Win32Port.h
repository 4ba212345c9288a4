/*
 * Declares the Win32 implementation of Port, grouped as process and clock, windows, screen and
 * input, message loop, shell and clipboard, registry, and files. The definitions are spread over
 * the adapter's source files. System handles appear as WindowHandle and void*, so this header
 * needs no system headers. loopThread_ is atomic because getMessage writes it on the loop thread
 * and postQuit reads it on any thread. The destructor gives back the tray icon handles and named
 * locks the object still holds.
 */
#pragma once

#include "../Port.h"
#include "Win32BareScreen.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvo::win32 {

// The real system, through the ANSI Win32 API. Construction does nothing; window classes are
// registered on first use. The render thread may call the screen, clock and posting operations.
class Win32Port final : public Port {
public:
    Win32Port() = default;
    // Destroys each icon handle left in trayIcons_ and closes each handle acquireNamedLock kept.
    ~Win32Port() override;
    Win32Port(const Win32Port&) = delete;
    Win32Port& operator=(const Win32Port&) = delete;

    // The running module's full path, read into a buffer that doubles from MAX_PATH; empty on
    // failure.
    std::string executablePath() override;
    std::string commandLine() override;
    void messageBox(const std::string& text, const std::string& caption, BoxIcon icon) override;
    // True only for the first holder of the name on the system. The handle stays open in locks_,
    // so a later call with the same name fails, even from this process.
    bool acquireNamedLock(const std::string& name) override;
    void setCurrentThreadIdle() override;
    void sleep(unsigned milliseconds) override;
    // Milliseconds since the system started, kept rising past the 32-bit wrap.
    uint64_t tickCount() override;

    WindowHandle createWindow(const WindowOptions& options, WindowClient* client) override;
    void destroyWindow(WindowHandle window) override;
    void showWindow(WindowHandle window, ShowMode mode) override;
    void updateWindow(WindowHandle window) override;
    bool isWindowVisible(WindowHandle window) override;
    bool isWindow(WindowHandle window) override;
    void setWindowTitle(WindowHandle window, const std::string& title) override;
    std::string windowTitle(WindowHandle window) override;
    void setWindowBounds(WindowHandle window, const Rect& bounds) override;
    Rect windowBounds(WindowHandle window) override;
    void setWindowRegion(WindowHandle window, const std::vector<Rect>& rects) override;
    void present(WindowHandle window, const PixelView& backBuffer, const Rect& dirty) override;
    void invalidateWindow(WindowHandle window) override;
    void setForeground(WindowHandle window) override;
    WindowHandle foregroundWindow() override;
    void beginMove(WindowHandle window) override;
    void setCapture(WindowHandle window) override;
    void releaseCapture() override;
    WindowHandle captureWindow() override;
    WindowHandle findWindow(const std::string& className, const std::string& title) override;
    WindowHandle findChildWindow(WindowHandle parent, const std::string& className,
                                 const std::string& title) override;
    std::vector<WindowHandle> topLevelWindows() override;
    WindowHandle parentWindow(WindowHandle window) override;
    std::string windowClassName(WindowHandle window) override;
    bool isWindowMinimized(WindowHandle window) override;
    bool isWindowCloaked(WindowHandle window) override;
    uint32_t windowProcessId(WindowHandle window) override;
    uint32_t currentProcessId() override;
    bool postMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    intptr_t sendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    bool showWindowWithoutWaiting(WindowHandle window, ShowMode mode) override;
    bool isWindowHung(WindowHandle window) override;
    bool updateWindowWithin(WindowHandle window, unsigned milliseconds) override;
    bool sendMessageWithin(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                           unsigned milliseconds) override;
    uint32_t registerMessage(const std::string& name) override;

    int screenWidth() override;
    int screenHeight() override;
    std::vector<Monitor> monitors() override;
    int displayRefreshRate() override;
    int displayDpi() override;
    int systemVersion() override;
    Rect workArea() override;
    bool captureScreen(const Rect& source, const PixelView& target) override;
    bool printWindow(WindowHandle window, const Rect& source, const PixelView& target) override;
    void paintOnWindow(WindowHandle window, int x, int y, const PixelView& pixels,
                       const std::vector<RowRange>& rows) override;
    void invalidateScreen() override;
    bool fullScreenProgramInFront() override;
    bool watchSessionAndDisplay(WindowHandle window) override;
    Point cursorPosition() override;
    bool isKeyDown(int virtualKey) override;
    void beep() override;

    // getMessage must run on the loop's thread before postQuit from another thread can reach that
    // loop.
    bool getMessage(Message& out) override;
    bool peekMessage(Message& out) override;
    void dispatchMessage(const Message& message) override;
    void postQuit() override;
    void setTimer(WindowHandle window, unsigned id, unsigned milliseconds) override;
    void killTimer(WindowHandle window, unsigned id) override;

    bool trayIcon(TrayAction action, const TrayIconData& data) override;
    void shellOpen(WindowHandle window, const std::string& target) override;
    int popupMenu(WindowHandle owner, Point at, const std::vector<MenuEntry>& items) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;

    bool registryKeyExists(const std::string& key) override;
    bool registryRead(const std::string& key, const std::string& name, std::string& value) override;
    bool registryWrite(const std::string& key, const std::string& name, const std::string& value) override;

    // The buffer doubles from 256 bytes until the answer is shorter than size - 1. At 1 MiB it
    // stops and returns what fits.
    std::string readProfileString(const std::string& file, const std::string& section, const std::string& key,
                                  const std::string& fallback) override;
    // Each folder ends in a backslash. It is empty when the system gives no answer or one longer
    // than MAX_PATH.
    std::string tempFolder() override;
    std::string windowsFolder() override;
    std::string systemFolder() override;
    bool fileExists(const std::string& path) override;
    // Fails on files over 64 MiB. data is replaced only after the whole file has been read.
    bool readFile(const std::string& path, std::vector<uint8_t>& data) override;
    // Fails if the path already exists. Data is flushed to disk before success is reported, and a
    // failed write deletes the file again.
    bool createNewFile(const std::string& path, const std::vector<uint8_t>& data) override;
    bool deleteFile(const std::string& path) override;
    // A read-only destination is refused. Otherwise from is moved over to with write-through.
    bool replaceFile(const std::string& from, const std::string& to) override;

private:
    void registerClass(const std::string& className);
    WindowHandle clipboardOwner();

    // Held around locks_ in acquireNamedLock.
    std::mutex mutex_;
    std::set<std::string> classes_;
    std::map<std::pair<WindowHandle, unsigned>, void*> trayIcons_; // icon handles the shell shows
    // Named-lock handles, kept open so the names stay taken until destruction.
    std::vector<void*> locks_;
    WindowHandle clipboardOwner_ = 0;
    // Grown and never shrunk by the drawing helper, and shared by present and paintOnWindow.
    std::vector<uint32_t> drawBuffer_; // pixels on their way to the screen, in its own layout
    // Keeps the screen context and its clip from one paintOnWindow call on a null window to the
    // next.
    BareScreen bareScreen_;
    // Zero until the first getMessage; after that, the thread postQuit posts to from elsewhere.
    std::atomic<uint32_t> loopThread_{0};
};

} // namespace orvo::win32
