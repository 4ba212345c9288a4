#pragma once

#include "../Port.h"

#include <memory>
#include <string>

namespace orvo::x11 {

struct State;

// The X Window System through Xlib, for the native Linux program. open() connects; until then, and when
// it fails, no call may be made. Windows are X windows, their handles the X window ids, so another
// program (a second instance, the mouse watcher) reaches them. The render thread may call the screen,
// clock and posting operations.
class X11Port final : public Port {
public:
    X11Port();
    ~X11Port() override;
    X11Port(const X11Port&) = delete;
    X11Port& operator=(const X11Port&) = delete;

    // Connects to the display DISPLAY names; false, with what was missing in `why`, when it cannot.
    bool open(std::string& why);

    std::string executablePath() override;
    std::string commandLine() override;
    // Printed on the standard error: the platform has no system message box.
    void messageBox(const std::string& text, const std::string& caption, BoxIcon icon) override;
    bool acquireNamedLock(const std::string& name) override;
    void setCurrentThreadIdle() override;
    void sleep(unsigned milliseconds) override;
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
    // Always false: X keeps no window shown yet off the screen.
    bool isWindowCloaked(WindowHandle window) override;
    uint32_t windowProcessId(WindowHandle window) override;
    uint32_t currentProcessId() override;
    bool postMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    // Another program's window cannot answer: 0.
    intptr_t sendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    bool showWindowWithoutWaiting(WindowHandle window, ShowMode mode) override;
    // Always false: X tells nothing of a program that stopped serving its windows.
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
    // 0: not Windows.
    int systemVersion() override;
    Rect workArea() override;
    bool captureScreen(const Rect& source, const PixelView& target) override;
    bool capturesUnderWindows() override;
    WindowHandle desktopManagerWindow() override;
    // The desktop manager's window only, read as it draws itself whatever covers it; false without the
    // Composite and DAMAGE extensions.
    bool printWindow(WindowHandle window, const Rect& source, const PixelView& target) override;
    void paintOnWindow(WindowHandle window, int x, int y, const PixelView& pixels,
                       const std::vector<RowRange>& rows) override;
    void invalidateScreen() override;
    bool fullScreenProgramInFront() override;
    // False: X tells of neither.
    bool watchSessionAndDisplay(WindowHandle window) override;
    Point cursorPosition() override;
    bool isKeyDown(int virtualKey) override;
    void beep() override;

    bool getMessage(Message& out) override;
    bool peekMessage(Message& out) override;
    void dispatchMessage(const Message& message) override;
    void postQuit() override;
    void setTimer(WindowHandle window, unsigned id, unsigned milliseconds) override;
    void killTimer(WindowHandle window, unsigned id) override;

    bool trayIcon(TrayAction action, const TrayIconData& data) override;
    bool trayHostPresent() override;
    void shellOpen(WindowHandle window, const std::string& target) override;
    int popupMenu(WindowHandle owner, Point at, const std::vector<MenuEntry>& items) override;
    // Kept inside the program: the X clipboard is served by its owner, which this port does not run.
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;

    // There is no registry: no key exists, nothing reads, every write is refused.
    bool registryKeyExists(const std::string& key) override;
    bool registryRead(const std::string& key, const std::string& name, std::string& value) override;
    bool registryWrite(const std::string& key, const std::string& name, const std::string& value) override;

    std::string readProfileString(const std::string& file, const std::string& section, const std::string& key,
                                  const std::string& fallback) override;
    std::string tempFolder() override;
    // Empty: there is no Windows or system folder.
    std::string windowsFolder() override;
    std::string systemFolder() override;
    bool fileExists(const std::string& path) override;
    bool readFile(const std::string& path, std::vector<uint8_t>& data) override;
    bool createNewFile(const std::string& path, const std::vector<uint8_t>& data) override;
    bool deleteFile(const std::string& path) override;
    bool replaceFile(const std::string& from, const std::string& to) override;

private:
    std::unique_ptr<State> s_;
};

} // namespace orvo::x11
