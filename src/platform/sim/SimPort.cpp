/*
 * Runs the whole platform in memory so the program can be driven without a real system. Windows
 * live in windows_ keyed by handle, and zOrder_ lists them topmost first. Windows with a client
 * get their messages through queue_, while foreign ones only record what is posted to them.
 * queueMutex_ guards the queue and is held wherever windows_ gains or loses an entry, since
 * posting threads look windows up; queueSignal_ wakes a waiting getMessage. Time is virtual:
 * advance and getMessage move now_ to each due timer or scheduled action in turn, and files,
 * registry, tray icons and shell calls sit in maps and lists, with read-only and held files to
 * make calls fail on demand.
 */
#include "SimPort.h"

#include "SimPixels.h"

#include "../Messages.h"
#include "../ProfileText.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

namespace orvo::sim {

namespace {

// ASCII-only lowering; this is what makes file paths, registry keys and names, and class names
// match without regard to case.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string folderOf(const std::string& path) {
    // Keeps the separator: "C:\\a\\b.ini" gives "C:\\a\\", and a path with neither kind of slash
    // gives an empty folder.
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

// Starts with one primary monitor covering the screen, the default wallpaper colour everywhere and
// no icons.
SimPort::SimPort(int screenWidth, int screenHeight)
    : screenW_(screenWidth)
    , screenH_(screenHeight)
    , desk_{0, 0, screenWidth, screenHeight}
    , monitors_{monitorAt(desk_, true)}
    , wallpaper_(static_cast<size_t>(screenWidth) * screenHeight, 0x3A6EA5)
    , icons_(wallpaper_.size(), kNoIcon) {}

SimPort::~SimPort() = default;

WindowHandle SimPort::addForeignWindow(const std::string& className, const std::string& title, Rect bounds,
                                       bool visible, uint32_t processId) {
    // Handles come from the counter createWindow also uses, so each window gets a fresh number.
    WindowHandle h = nextHandle_++;
    SimWindow w;
    w.handle = h;
    w.className = className;
    w.title = title;
    w.bounds = bounds;
    w.visible = visible;
    w.processId = processId;
    std::lock_guard<std::mutex> lock(queueMutex_); // other threads look windows up when they post
    windows_[h] = w;
    // A new window starts at the top of zOrder_.
    zOrder_.insert(zOrder_.begin(), h);
    return h;
}

SimWindow* SimPort::window(WindowHandle handle) {
    auto it = windows_.find(handle);
    return it == windows_.end() ? nullptr : &it->second;
}

std::vector<PostedMessage> SimPort::foreignMessages() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return foreignMessages_;
}

void SimPort::messageBox(const std::string& text, const std::string& caption, BoxIcon icon) {
    messageBoxes_.emplace_back(text, caption);
    messageBoxIcons_.push_back(icon);
}

bool SimPort::acquireNamedLock(const std::string& name) {
    // A name held by another process is refused; asking again for a name this port already holds
    // succeeds.
    if (foreignLocks_.count(name)) return false;
    locks_.insert(name);
    return true;
}

void SimPort::sleep(unsigned milliseconds) {
    // The render thread sleeps in real time; the virtual clock belongs to the loop thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// ---- windows ----

WindowHandle SimPort::createWindow(const WindowOptions& options, WindowClient* client) {
    WindowHandle h = nextHandle_++;
    SimWindow w;
    w.handle = h;
    w.className = options.className;
    w.title = options.title;
    w.bounds = options.bounds;
    // Own windows carry kOwnProcess and a client, and the client is what postMessage and
    // dispatchMessage use to tell them from foreign windows.
    w.processId = kOwnProcess;
    w.client = client;
    std::lock_guard<std::mutex> lock(queueMutex_);
    windows_[h] = w;
    zOrder_.insert(zOrder_.begin(), h);
    return h;
}

void SimPort::destroyWindow(WindowHandle window) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    // Read before the entry is erased, since the reference dies with it.
    WindowClient* client = it->second.client;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        windows_.erase(it);
        // The window's queued messages go in the same locked step, so none is dispatched after it
        // is gone.
        queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                    [&](const Message& m) { return m.window == window; }),
                     queue_.end());
    }
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), window), zOrder_.end());
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.window == window; }),
        timers_.end());
    if (capture_ == window) capture_ = 0;
    if (foreground_ == window) foreground_ = 0;
    // The client hears Destroy only after every trace of the window is removed, so any lookup it
    // makes finds the window gone.
    if (client) client->handleMessage(msg::Destroy, 0, 0);
}

void SimPort::showWindow(WindowHandle window, ShowMode mode) {
    SimWindow* w = this->window(window);
    if (!w) return;
    // A stopped window neither changes nor is notified; the attempt is only counted.
    if (!w->serving) {
        ++waitsOnStoppedWindows_;
        return;
    }
    // Every mode except Hide and Minimize shows the window.
    bool show = mode != ShowMode::Hide && mode != ShowMode::Minimize;
    // No change in visibility means no ShowWindow message and no move to the front.
    if (w->visible == show) return;
    w->visible = show;
    if (w->client) w->client->handleMessage(msg::ShowWindow, show ? 1 : 0, 0);
    if (show && mode != ShowMode::ShowNoActivate) setForeground(window);
}

bool SimPort::isWindowVisible(WindowHandle window) {
    // As the system has it: a child shows only while every window above it does.
    for (SimWindow* w = this->window(window); w; w = this->window(w->parent))
        if (!w->visible) return false;
    // Without this check a missing handle would skip the loop and count as visible.
    return this->window(window) != nullptr;
}

bool SimPort::isWindow(WindowHandle window) {
    return this->window(window) != nullptr;
}

void SimPort::setWindowTitle(WindowHandle window, const std::string& title) {
    if (SimWindow* w = this->window(window)) w->title = title;
}

std::string SimPort::windowTitle(WindowHandle window) {
    SimWindow* w = this->window(window);
    return w ? w->title : std::string();
}

void SimPort::setWindowBounds(WindowHandle window, const Rect& bounds) {
    if (SimWindow* w = this->window(window)) w->bounds = bounds;
}

Rect SimPort::windowBounds(WindowHandle window) {
    SimWindow* w = this->window(window);
    return w ? w->bounds : Rect{};
}

void SimPort::setWindowRegion(WindowHandle window, const std::vector<Rect>& rects) {
    if (SimWindow* w = this->window(window)) w->region = rects;
}

void SimPort::present(WindowHandle window, const PixelView& backBuffer, const Rect& dirty) {
    SimWindow* w = this->window(window);
    if (!w) return;
    const int width = backBuffer.width, height = backBuffer.height;
    // The pixel buffer is reallocated and zeroed only when the back buffer's size changes;
    // otherwise the earlier picture stays outside the dirty rectangle.
    if (w->pixels.size() != static_cast<size_t>(width) * height)
        w->pixels.assign(static_cast<size_t>(width) * height, 0);
    // The dirty rectangle is clipped to the buffer, so one reaching past its edges copies only the
    // overlap.
    Rect r = dirty.intersected({0, 0, width, height});
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            w->pixels[static_cast<size_t>(y) * width + x] = readPixel(backBuffer, x, y);
}

void SimPort::invalidateWindow(WindowHandle window) {
    SimWindow* w = this->window(window);
    if (!w) return;
    // Own windows repaint at once through Paint; for a foreign window the paint laid on it is
    // dropped.
    if (w->client)
        w->client->handleMessage(msg::Paint, 0, 0);
    else
        painted_.erase(window); // another program's window paints itself over what was painted on it
}

void SimPort::setForeground(WindowHandle window) {
    if (!this->window(window)) return;
    foreground_ = window;
    // Moving it to the front of zOrder_ makes it topmost for composing and for the window
    // searches.
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), window), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), window);
}

void SimPort::beginMove(WindowHandle window) {
    shellCalls_.push_back({"move", std::to_string(window)});
}

WindowHandle SimPort::findWindow(const std::string& className, const std::string& title) {
    // Searches top-level windows, topmost first; an empty class or title matches any, classes
    // compare without case and titles exactly.
    for (WindowHandle h : zOrder_) {
        const SimWindow& w = windows_[h];
        if (w.parent) continue;
        if (!className.empty() && lower(className) != lower(w.className)) continue;
        if (!title.empty() && title != w.title) continue;
        return h;
    }
    return 0;
}

WindowHandle SimPort::findChildWindow(WindowHandle parent, const std::string& className,
                                      const std::string& title) {
    for (WindowHandle h : zOrder_) {
        const SimWindow& w = windows_[h];
        // Parent 0 matches nothing, so top-level windows are never returned here.
        if (w.parent != parent || !parent) continue;
        if (!className.empty() && lower(className) != lower(w.className)) continue;
        if (!title.empty() && title != w.title) continue;
        return h;
    }
    return 0;
}

std::vector<WindowHandle> SimPort::topLevelWindows() {
    std::vector<WindowHandle> out;
    // Topmost first, as zOrder_ holds them.
    for (WindowHandle h : zOrder_)
        if (!windows_[h].parent) out.push_back(h);
    return out;
}

WindowHandle SimPort::parentWindow(WindowHandle window) {
    SimWindow* w = this->window(window);
    return w ? w->parent : 0;
}

std::string SimPort::windowClassName(WindowHandle window) {
    SimWindow* w = this->window(window);
    return w ? w->className : std::string();
}

uint32_t SimPort::windowProcessId(WindowHandle window) {
    SimWindow* w = this->window(window);
    return w ? w->processId : 0;
}

bool SimPort::postMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    auto it = windows_.find(window);
    if (it == windows_.end()) return false;
    // Messages to foreign windows are recorded in foreignMessages_ instead of queued, and still
    // count as posted.
    if (!it->second.client) {
        foreignMessages_.push_back({window, message, wParam, lParam});
        return true;
    }
    queue_.push_back({window, message, wParam, lParam});
    // Wakes a getMessage waiting for another thread to post.
    queueSignal_.notify_one();
    return true;
}

intptr_t SimPort::sendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    SimWindow* w = this->window(window);
    // A stopped window returns 0 at once and the wait is counted; the shell never sees the
    // request.
    if (w && !w->serving) {
        ++waitsOnStoppedWindows_;
        return 0;
    }
    handleShellRequest(window, message);
    // Missing and foreign windows return 0, after the shell has had its look at the message.
    if (!w || !w->client) return 0;
    return w->client->handleMessage(message, wParam, lParam);
}

void SimPort::setKeyDown(int vk, bool down) {
    if (down)
        keysDown_.insert(vk);
    else
        keysDown_.erase(vk);
}

// ---- loop and clock ----

bool SimPort::nextDueEvent(uint64_t limit, uint64_t& due) const {
    bool found = false;
    // Finds the earliest due time at or before limit among timers and scheduled actions; due is
    // left untouched when nothing qualifies.
    for (const Timer& t : timers_)
        if (t.due <= limit && (!found || t.due < due)) due = t.due, found = true;
    for (const Scheduled& s : scheduled_)
        if (s.due <= limit && (!found || s.due < due)) due = s.due, found = true;
    return found;
}

void SimPort::deliverDueAt(uint64_t time) {
    // now_ never moves backwards.
    now_ = std::max(now_, time);
    for (size_t i = 0; i < scheduled_.size();) {
        if (scheduled_[i].due <= now_) {
            // The action is moved out and erased before it runs, so it can schedule more without
            // disturbing this entry.
            auto action = std::move(scheduled_[i].action);
            scheduled_.erase(scheduled_.begin() + static_cast<long>(i));
            action();
            if (pump_) pump_();
            // Restarting from the front picks up, in order, anything the action or the pump added
            // that is already due.
            i = 0;
            continue;
        }
        ++i;
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].due > now_) continue;
        // A copy, since the pump below may add or remove timers.
        Timer t = timers_[i];
        // Rescheduled before posting and at least 1 ms ahead, so a zero interval cannot fire again
        // at the same instant: due at 100 with interval 0, it next comes at 101.
        timers_[i].due = now_ + std::max(1u, t.interval);
        bool pending = false;
        {
            std::lock_guard<std::mutex> lock(queueMutex_);
            for (const Message& m : queue_)
                if (m.window == t.window && m.message == msg::Timer && m.wParam == t.id) pending = true;
        }
        // A Timer message already waiting for this window and id is not doubled.
        if (!pending) postMessage(t.window, msg::Timer, t.id, 0);
        if (pump_) pump_();
    }
}

void SimPort::advance(unsigned milliseconds) {
    const uint64_t target = now_ + milliseconds;
    uint64_t due = 0;
    while (nextDueEvent(target, due)) deliverDueAt(due);
    now_ = target;
    // One final pump after the clock reaches the target.
    if (pump_) pump_();
}

void SimPort::schedule(unsigned afterMilliseconds, std::function<void()> action) {
    scheduled_.push_back({now_ + afterMilliseconds, scheduleOrder_++, std::move(action)});
    // Stable, so actions due at the same time keep the order they were scheduled in.
    std::stable_sort(scheduled_.begin(), scheduled_.end(),
                     [](const Scheduled& a, const Scheduled& b) { return a.due < b.due; });
}

bool SimPort::peekMessage(Message& out) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    if (queue_.empty()) return false;
    // First in, first out.
    out = queue_.front();
    queue_.pop_front();
    return true;
}

bool SimPort::getMessage(Message& out) {
    for (;;) {
        if (peekMessage(out)) return true;
        // Queued messages still go out after quit or at the time limit; only an empty queue lets
        // those end the loop.
        if (quit_ || now_ >= timeLimit_) return false;
        uint64_t due = 0;
        if (nextDueEvent(timeLimit_, due)) {
            // Deliver without the pump: this loop is the pump.
            auto pump = std::move(pump_);
            pump_ = nullptr;
            deliverDueAt(due);
            // Restored so that advance keeps pumping after this loop returns.
            pump_ = std::move(pump);
            continue;
        }
        // Nothing scheduled: only another thread can still post. Wait a little, then give up rather than
        // hang.
        std::unique_lock<std::mutex> lock(queueMutex_);
        // Returns false when two real seconds pass with the queue still empty.
        if (!queueSignal_.wait_for(lock, std::chrono::seconds(2), [&] { return !queue_.empty(); }))
            return false;
    }
}

void SimPort::dispatchMessage(const Message& message) {
    SimWindow* w = window(message.window);
    // Messages for windows destroyed since posting, or without a client, are dropped.
    if (w && w->client) w->client->handleMessage(message.message, message.wParam, message.lParam);
}

void SimPort::postQuit() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    quit_ = true;
    queueSignal_.notify_all();
}

void SimPort::setTimer(WindowHandle window, unsigned id, unsigned milliseconds) {
    for (Timer& t : timers_)
        if (t.window == window && t.id == id) {
            t.interval = milliseconds;
            t.due = now_ + std::max(1u, milliseconds);
            return;
        }
    timers_.push_back({window, id, milliseconds, now_ + std::max(1u, milliseconds)});
}

void SimPort::killTimer(WindowHandle window, unsigned id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.window == window && t.id == id; }),
                  timers_.end());
    // Queued Timer messages for it go too, so none arrives after the kill.
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [&](const Message& m) {
                                    return m.window == window && m.message == msg::Timer && m.wParam == id;
                                }),
                 queue_.end());
}

bool SimPort::timerActive(WindowHandle window, unsigned id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.window == window && t.id == id; });
}

// ---- shell ----

bool SimPort::trayIcon(TrayAction action, const TrayIconData& data) {
    static const char* names[] = {"tray-add", "tray-modify", "tray-delete"};
    // Each call is recorded before failure injection, even one that trayFails_ then refuses.
    shellCalls_.push_back({names[static_cast<int>(action)], data.hint});
    if (trayFails_) return false;
    auto same = [&](const TrayIconData& t) { return t.window == data.window && t.id == data.id; };
    auto it = std::find_if(trayIcons_.begin(), trayIcons_.end(), same);
    switch (action) {
    case TrayAction::Add:
        // Add refuses a second icon with the same window and id; Modify and Delete refuse one that
        // is not there.
        if (it != trayIcons_.end()) return false;
        trayIcons_.push_back(data);
        return true;
    case TrayAction::Modify:
        if (it == trayIcons_.end()) return false;
        *it = data;
        return true;
    case TrayAction::Delete:
        if (it == trayIcons_.end()) return false;
        trayIcons_.erase(it);
        return true;
    }
    return false;
}

void SimPort::shellOpen(WindowHandle, const std::string& target) {
    shellCalls_.push_back({"open", target});
}

int SimPort::popupMenu(WindowHandle, Point, const std::vector<MenuEntry>& items) {
    std::string detail;
    // Captions joined with '|', such as "Open|Exit".
    for (const MenuEntry& i : items) detail += (detail.empty() ? "" : "|") + i.caption;
    shellCalls_.push_back({"menu", detail});
    int choice = popupChoice_;
    // A preset choice answers one menu only; a choice out of range, or none, returns -1 as a
    // dismissed menu.
    popupChoice_ = -1;
    return choice >= 0 && choice < static_cast<int>(items.size()) ? choice : -1;
}

// ---- registry ----

bool SimPort::registryKeyExists(const std::string& key) {
    // Keys are stored lowered, so lookups ignore case.
    return registry_.count(lower(key)) != 0;
}

bool SimPort::registryRead(const std::string& key, const std::string& name, std::string& value) {
    auto k = registry_.find(lower(key));
    if (k == registry_.end()) return false;
    auto v = k->second.find(lower(name));
    if (v == k->second.end()) return false;
    value = v->second;
    return true;
}

bool SimPort::registryWrite(const std::string& key, const std::string& name, const std::string& value) {
    // Always succeeds, creating the key on its first write.
    registry_[lower(key)][lower(name)] = value;
    return true;
}

// ---- files ----

void SimPort::putFile(const std::string& path, const std::string& contents) {
    // Setup call: bypasses the read-only and held checks.
    files_[lower(path)] = contents;
}

// Reads without using up a hold.
bool SimPort::fileText(const std::string& path, std::string& out) const {
    auto it = files_.find(lower(path));
    if (it == files_.end()) return false;
    out = it->second;
    return true;
}

void SimPort::setFolderReadOnly(const std::string& folder, bool readOnly) {
    std::string f = lower(folder);
    // A folder without a trailing separator gets a backslash so it matches what folderOf returns
    // for backslash paths: "C:\\data" is stored as "c:\\data\\".
    if (f.empty() || (f.back() != '\\' && f.back() != '/')) f += '\\';
    if (readOnly)
        readOnlyFolders_.insert(f);
    else
        readOnlyFolders_.erase(f);
}

bool SimPort::folderReadOnly(const std::string& path) const {
    return readOnlyFolders_.count(lower(folderOf(path))) != 0;
}

void SimPort::setFileReadOnly(const std::string& path, bool readOnly) {
    if (readOnly)
        readOnlyFiles_.insert(lower(path));
    else
        readOnlyFiles_.erase(lower(path));
}

bool SimPort::fileReadOnly(const std::string& path) const {
    return readOnlyFiles_.count(lower(path)) != 0;
}

std::string SimPort::readProfileString(const std::string& file, const std::string& section,
                                       const std::string& key, const std::string& fallback) {
    std::string text;
    // A missing file gives the fallback, like a missing key.
    if (!fileText(file, text)) return fallback;
    return profile::read(text, section, key, fallback);
}

bool SimPort::fileExists(const std::string& path) {
    return files_.count(lower(path)) != 0;
}

void SimPort::holdFile(const std::string& path, int times) {
    // The next `times` reads or replaces of this path are refused.
    heldFiles_[lower(path)] = times;
}

bool SimPort::refusedWhileHeld(const std::string& path) {
    auto it = heldFiles_.find(lower(path));
    // Each refusal uses up one of the held times.
    if (it == heldFiles_.end() || it->second <= 0) return false;
    --it->second;
    return true;
}

bool SimPort::readFile(const std::string& path, std::vector<uint8_t>& data) {
    // A hold is used up even when the file does not exist.
    if (refusedWhileHeld(path)) return false;
    auto it = files_.find(lower(path));
    if (it == files_.end()) return false;
    data.assign(it->second.begin(), it->second.end());
    return true;
}

bool SimPort::createNewFile(const std::string& path, const std::vector<uint8_t>& data) {
    // Only the folder is checked, since a new file has no read-only flag of its own; an existing
    // file is refused, so a leftover draft must be deleted first.
    if (fileExists(path) || folderReadOnly(path)) return false;
    files_[lower(path)] = std::string(data.begin(), data.end());
    return true;
}

bool SimPort::deleteFile(const std::string& path) {
    if (folderReadOnly(path) || fileReadOnly(path)) return false;
    // False also when the file is not there.
    return files_.erase(lower(path)) != 0;
}

bool SimPort::replaceFile(const std::string& from, const std::string& to) {
    auto source = files_.find(lower(from));
    if (source == files_.end() || folderReadOnly(from) || folderReadOnly(to) || fileReadOnly(to) ||
        refusedWhileHeld(to))
        return false;
    std::string contents = std::move(source->second);
    files_.erase(source);
    // The source entry is gone and any existing target is overwritten in one step.
    files_[lower(to)] = std::move(contents);
    return true;
}

} // namespace orvo::sim
