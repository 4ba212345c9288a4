#pragma once

#include "../Port.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace orvo::sim {

// One window of the simulated desktop. Windows without a client belong to "other programs".
struct SimWindow {
    WindowHandle handle = 0;
    std::string className;
    std::string title;
    Rect bounds;
    bool visible = false;
    uint32_t processId = 0;
    WindowHandle parent = 0;
    WindowClient* client = nullptr;
    std::vector<Rect> region;
    std::vector<uint32_t> pixels; // what the window shows, top-down, 0x00RRGGBB
    uint32_t fillColor = 0x808080;
    // Cleared while its program does not serve its queue; what was asked without waiting piles up.
    bool serving = true;
    bool reportedHung = false;
    std::vector<ShowMode> pendingShows;
    bool cloaked = false;   // shown by its style, kept off the screen by the system (another virtual desktop)
    bool minimized = false; // still shown by its style, as the system has it
};

// How the shell lays out its desktop windows; each covers the screen, at the bottom of the z-order.
enum class ShellLayout {
    // "Progman" > "SHELLDLL_DefView" > "SysListView32": the icon view paints the wallpaper and the icons.
    Classic,
    // A top-level "WorkerW" holds the view host; an empty "WorkerW" right behind it paints the wallpaper;
    // "Progman" stays last. The icon view shows only its icons.
    Worker,
    // "Progman" holds the view host and, behind it, a child "WorkerW" that paints the wallpaper.
    ProgmanWorker,
};

struct ShellCall {
    std::string what; // "open", "tray-add", "tray-modify", "tray-delete", "menu"
    std::string detail;
};

struct PostedMessage {
    WindowHandle window;
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};

// An in-memory desktop: screen pixels, windows with z-order, a message queue with a virtual clock,
// a registry, files, the tray and logs of what the program asked of the shell. Tests drive it and read
// it back. Posting is thread-safe; everything else belongs to the thread that runs the message loop.
class SimPort final : public Port {
public:
    SimPort(int screenWidth = 1024, int screenHeight = 768);
    ~SimPort() override;

    // --- test controls ---
    void setCommandLine(const std::string& line) { commandLine_ = line; }
    void setExecutablePath(const std::string& path) { exePath_ = path; }
    WindowHandle addForeignWindow(const std::string& className, const std::string& title, Rect bounds,
                                  bool visible = true, uint32_t processId = 4242);
    SimWindow* window(WindowHandle handle);
    std::vector<PostedMessage> foreignMessages() const;
    void holdLockElsewhere(const std::string& name) { foreignLocks_.insert(name); }
    // The window's program stops serving its queue, and the system says so once `reportedHung`. Calls
    // that would wait for it do nothing and are counted: a real desktop would freeze there.
    void stopServing(WindowHandle window, bool reportedHung = true);
    // Serves again: what was asked of it without waiting happens now, in order.
    void resumeServing(WindowHandle window);
    int waitsOnStoppedWindows() const { return waitsOnStoppedWindows_; }

    // Advances the virtual clock, delivering timers and scheduled actions in time order; the pump (the
    // framework's message processing) runs after each delivery.
    void advance(unsigned milliseconds);
    void schedule(unsigned afterMilliseconds, std::function<void()> action);
    void setPump(std::function<void()> pump) { pump_ = std::move(pump); }
    uint64_t now() const { return now_; }
    // Safety net for loops run against the simulation: getMessage answers "quit" past this virtual time.
    void setVirtualTimeLimit(uint64_t ms) { timeLimit_ = ms; }

    // The wallpaper, under every window; what is painted on the desktop lies over it (composeScreen). This
    // and the other pictures of the desktop cover desktopRect(), row by row from its top-left corner.
    std::vector<uint32_t>& wallpaper() { return wallpaper_; }
    // A desktop shell of the given layout. Sent 0x052C, its desktop window switches to `onRequest`, as the
    // shell of Windows 8 and later does for programs that want to paint behind the icons.
    struct DesktopShell {
        WindowHandle desktop = 0, viewHost = 0, iconView = 0;
        WindowHandle iconHost = 0;       // the top-level window holding the view host
        WindowHandle wallpaperLayer = 0; // paints the wallpaper behind the icons; none in the classic layout
    };
    DesktopShell addDesktopShell(ShellLayout layout = ShellLayout::Classic,
                                 ShellLayout onRequest = ShellLayout::Classic);
    const DesktopShell& desktopShell() const { return shell_; }
    ShellLayout shellLayout() const { return layout_; }
    void switchShellLayout(ShellLayout layout);
    // The shell ends and starts again in the layout it started with: all its windows are new, and it
    // posts "TaskbarCreated" to every top-level window.
    DesktopShell restartShell();
    // "Show desktop icons": hides or shows the view host.
    void setDesktopIconsShown(bool shown);
    // A Linux desktop manager's window under every other, drawing the wallpaper and the icons; from now
    // on a capture reads the bare wallpaper without hiding anyone.
    WindowHandle addDesktopManager();
    // The shell's windows and the desktop manager's answer printWindow unless refused.
    void setPrintRefused(bool refused) { printRefused_ = refused; }
    // Calls that painted on a handle naming no window.
    int paintsOnMissingWindows() const { return paintsOnMissingWindows_; }
    // Top-down, 0x00RRGGBB; kNoIcon lets the wallpaper through.
    std::vector<uint32_t>& desktopIcons() { return icons_; }
    static constexpr uint32_t kNoIcon = 0xFFFFFFFF;
    std::vector<uint32_t> composeScreen();
    void setCursor(Point p) { cursor_ = p; }
    void setKeyDown(int vk, bool down);

    // Files: paths are kept as given (case-insensitive lookup); a read-only folder refuses writes, a
    // read-only file refuses to be deleted or replaced.
    void putFile(const std::string& path, const std::string& contents);
    bool fileText(const std::string& path, std::string& out) const;
    void setFolderReadOnly(const std::string& folder, bool readOnly);
    void setFileReadOnly(const std::string& path, bool readOnly);
    // Another program holding the file open: its next `times` reads and replaces are refused.
    void holdFile(const std::string& path, int times);

    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const { return messageBoxes_; }
    const std::vector<ShellCall>& shellCalls() const { return shellCalls_; }
    const std::vector<TrayIconData>& trayIcons() const { return trayIcons_; }
    void setTrayFails(bool fails) { trayFails_ = fails; }
    void setNextPopupChoice(int index) { popupChoice_ = index; }
    std::map<std::string, std::map<std::string, std::string>>& registry() { return registry_; }
    bool quitPosted() const { return quit_; }
    int screenInvalidations() const { return screenInvalidations_; }

    // --- Port ---
    std::string executablePath() override { return exePath_; }
    std::string commandLine() override { return commandLine_; }
    void messageBox(const std::string& text, const std::string& caption, BoxIcon icon) override;
    const std::vector<BoxIcon>& messageBoxIcons() const { return messageBoxIcons_; }
    bool acquireNamedLock(const std::string& name) override;
    void setCurrentThreadIdle() override {}
    void sleep(unsigned milliseconds) override;
    uint64_t tickCount() override { return now_; }

    WindowHandle createWindow(const WindowOptions& options, WindowClient* client) override;
    void destroyWindow(WindowHandle window) override;
    void showWindow(WindowHandle window, ShowMode mode) override;
    // The simulated windows paint at once; the calls are only recorded.
    void updateWindow(WindowHandle window) override;
    const std::vector<WindowHandle>& updatedWindows() const { return updatedWindows_; }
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
    WindowHandle foregroundWindow() override { return foreground_; }
    void beginMove(WindowHandle window) override;
    void setCapture(WindowHandle window) override { capture_ = window; }
    void releaseCapture() override { capture_ = 0; }
    WindowHandle captureWindow() override { return capture_; }
    WindowHandle findWindow(const std::string& className, const std::string& title) override;
    WindowHandle findChildWindow(WindowHandle parent, const std::string& className,
                                 const std::string& title) override;
    std::vector<WindowHandle> topLevelWindows() override;
    WindowHandle parentWindow(WindowHandle window) override;
    std::string windowClassName(WindowHandle window) override;
    bool isWindowMinimized(WindowHandle window) override;
    bool isWindowCloaked(WindowHandle window) override;
    uint32_t windowProcessId(WindowHandle window) override;
    uint32_t currentProcessId() override { return kOwnProcess; }
    bool postMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    intptr_t sendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    bool showWindowWithoutWaiting(WindowHandle window, ShowMode mode) override;
    bool isWindowHung(WindowHandle window) override;
    bool updateWindowWithin(WindowHandle window, unsigned milliseconds) override;
    bool sendMessageWithin(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                           unsigned milliseconds) override;
    uint32_t registerMessage(const std::string& name) override;

    int screenWidth() override { return screenW_; }
    int screenHeight() override { return screenH_; }
    Rect workArea() override { return monitors_.front().workArea; }
    std::vector<Monitor> monitors() override { return monitors_; }
    // The displays change (plugged, unplugged, another mode): the desktop spans them from now on, shows
    // the plain wallpaper without icons, and every top-level window of the program hears of it.
    void setMonitors(const std::vector<Monitor>& monitors);
    // A monitor as the system reports it: a task bar 30 pixels high at the bottom.
    static Monitor monitorAt(const Rect& bounds, bool primary = false);
    int displayRefreshRate() override { return refreshRate_; }
    void setDisplayRefreshRate(int perSecond) { refreshRate_ = perSecond; }
    int displayDpi() override { return dpi_; }
    void setDisplayDpi(int dpi) { dpi_ = dpi; }
    // The display's scale changes under the running program: each of its windows is sent
    // msg::DpiChanged with its rectangle scaled about the top-left corner as the suggestion.
    void changeDisplayDpi(int dpi);
    int systemVersion() override { return systemVersion_; }
    void setSystemVersion(int version) { systemVersion_ = version; }
    bool captureScreen(const Rect& source, const PixelView& target) override;
    bool printWindow(WindowHandle window, const Rect& source, const PixelView& target) override;
    bool capturesUnderWindows() override;
    WindowHandle desktopManagerWindow() override;
    void paintOnWindow(WindowHandle window, int x, int y, const PixelView& pixels,
                       const std::vector<RowRange>& rows) override;
    // Rows painted on the desktop so far, over all calls.
    long paintedRows() const { return paintedRows_; }
    // Every window repaints itself: what was painted on the desktop is gone.
    void invalidateScreen() override;
    bool fullScreenProgramInFront() override { return fullScreen_; }
    void setFullScreenProgram(bool inFront) { fullScreen_ = inFront; }
    bool watchSessionAndDisplay(WindowHandle window) override;
    // The session or the display changes: the watching windows are told, as the system tells them.
    void changeSession(uintptr_t event);
    void setDisplayOn(bool on);
    Point cursorPosition() override { return cursor_; }
    bool isKeyDown(int virtualKey) override { return keysDown_.count(virtualKey) != 0; }
    void beep() override { ++beeps_; }
    int beeps() const { return beeps_; }

    bool getMessage(Message& out) override;
    bool peekMessage(Message& out) override;
    void dispatchMessage(const Message& message) override;
    void postQuit() override;
    void setTimer(WindowHandle window, unsigned id, unsigned milliseconds) override;
    void killTimer(WindowHandle window, unsigned id) override;
    bool timerActive(WindowHandle window, unsigned id) const;

    bool trayIcon(TrayAction action, const TrayIconData& data) override;
    void shellOpen(WindowHandle window, const std::string& target) override;
    int popupMenu(WindowHandle owner, Point at, const std::vector<MenuEntry>& items) override;
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }

    bool registryKeyExists(const std::string& key) override;
    bool registryRead(const std::string& key, const std::string& name, std::string& value) override;
    bool registryWrite(const std::string& key, const std::string& name, const std::string& value) override;

    std::string readProfileString(const std::string& file, const std::string& section, const std::string& key,
                                  const std::string& fallback) override;
    std::string tempFolder() override { return "C:\\Temp\\"; }
    std::string windowsFolder() override { return "C:\\Windows\\"; }
    std::string systemFolder() override { return "C:\\Windows\\System32\\"; }
    bool fileExists(const std::string& path) override;
    bool readFile(const std::string& path, std::vector<uint8_t>& data) override;
    bool createNewFile(const std::string& path, const std::vector<uint8_t>& data) override;
    bool deleteFile(const std::string& path) override;
    bool replaceFile(const std::string& from, const std::string& to) override;

    static constexpr uint32_t kOwnProcess = 1;

private:
    struct Timer {
        WindowHandle window;
        unsigned id;
        unsigned interval;
        uint64_t due;
    };
    struct Scheduled {
        uint64_t due;
        uint64_t order;
        std::function<void()> action;
    };

    bool folderReadOnly(const std::string& path) const;
    bool fileReadOnly(const std::string& path) const;
    bool refusedWhileHeld(const std::string& path);
    bool nextDueEvent(uint64_t limit, uint64_t& due) const;
    std::array<WindowHandle, 5> shellWindows() const; // 0 where the layout has none
    bool isShellWindow(WindowHandle window) const;
    void composeDesktopManager(std::vector<uint32_t>& screen);
    void handleShellRequest(WindowHandle window, uint32_t message);
    void composeShellWindow(WindowHandle window, std::vector<uint32_t>& screen);
    void overlay(WindowHandle window, std::vector<uint32_t>& screen, bool onIconsOnly);
    void drawIcons(std::vector<uint32_t>& screen);
    std::vector<Rect> shownWindowBounds();
    void deliverDueAt(uint64_t time);

    size_t at(int x, int y) const {
        return static_cast<size_t>(y - desk_.top) * desk_.width() + static_cast<size_t>(x - desk_.left);
    }

    int screenW_, screenH_;
    Rect desk_;
    std::vector<Monitor> monitors_;
    int refreshRate_ = 60;
    int dpi_ = 96;
    int systemVersion_ = 1000;
    std::string exePath_ = "C:\\Program Files\\Orvo Duzada\\OrvoDuzada.exe";
    std::string commandLine_ = "\"C:\\Program Files\\Orvo Duzada\\OrvoDuzada.exe\"";
    std::map<WindowHandle, SimWindow> windows_;
    std::vector<WindowHandle> zOrder_; // topmost first
    WindowHandle nextHandle_ = 0x100;
    WindowHandle foreground_ = 0;
    WindowHandle capture_ = 0;
    std::vector<uint32_t> wallpaper_;
    long paintedRows_ = 0;
    std::vector<WindowHandle> updatedWindows_;
    DesktopShell shell_;
    ShellLayout layout_ = ShellLayout::Classic, startLayout_ = ShellLayout::Classic;
    ShellLayout onRequest_ = ShellLayout::Classic;
    bool printRefused_ = false;
    WindowHandle desktopManager_ = 0;
    bool fullScreen_ = false;
    std::vector<WindowHandle> sessionWatchers_;
    int paintsOnMissingWindows_ = 0;
    std::map<WindowHandle, std::vector<uint32_t>> painted_; // per window (0: the screen), kNoIcon unpainted
    std::map<std::string, uint32_t> registeredMessages_;
    std::vector<uint32_t> icons_;
    Point cursor_;
    std::set<int> keysDown_;
    int beeps_ = 0;
    int screenInvalidations_ = 0;
    int waitsOnStoppedWindows_ = 0;

    mutable std::mutex queueMutex_;
    std::condition_variable queueSignal_;
    std::deque<Message> queue_;
    std::vector<PostedMessage> foreignMessages_;
    bool quit_ = false;

    uint64_t now_ = 0;
    uint64_t timeLimit_ = 24ull * 3600 * 1000;
    uint64_t scheduleOrder_ = 0;
    std::vector<Timer> timers_;
    std::vector<Scheduled> scheduled_;
    std::function<void()> pump_;

    std::set<std::string> locks_, foreignLocks_;
    std::vector<std::pair<std::string, std::string>> messageBoxes_;
    std::vector<BoxIcon> messageBoxIcons_;
    std::vector<ShellCall> shellCalls_;
    std::vector<TrayIconData> trayIcons_;
    bool trayFails_ = false;
    int popupChoice_ = -1;
    std::string clipboard_;
    std::map<std::string, std::map<std::string, std::string>> registry_; // lower-case key -> name -> value
    std::map<std::string, std::string> files_;                           // lower-case path -> bytes
    std::set<std::string> readOnlyFolders_;
    std::set<std::string> readOnlyFiles_;  // lower-case paths
    std::map<std::string, int> heldFiles_; // lower-case path -> refusals left
};

} // namespace orvo::sim
