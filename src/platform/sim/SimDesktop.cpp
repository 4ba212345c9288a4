// The simulated desktop's shell windows and screen: what each layout shows, and where paint lands.
#include "SimPort.h"

#include "../Messages.h"
#include "SimPixels.h"

#include <algorithm>
#include <array>

namespace orvo::sim {

namespace {

// Sent to the shell desktop window, this message switches the shell to the layout given as
// onRequest to addDesktopShell; see handleShellRequest.
constexpr uint32_t kRequestWallpaperLayer = 0x052C;

} // namespace

// Builds the shell tree: a desktop window, a view host under it and an icon view under that, each
// spanning the whole desk and owned by process 77.
SimPort::DesktopShell SimPort::addDesktopShell(ShellLayout layout, ShellLayout onRequest) {
    const Rect screen = desk_;
    DesktopShell shell;
    shell.desktop = addForeignWindow("Progman", "Program Manager", screen, true, 77);
    shell.viewHost = addForeignWindow("SHELLDLL_DefView", "", screen, true, 77);
    shell.iconView = addForeignWindow("SysListView32", "FolderView", screen, true, 77);
    shell.iconHost = shell.desktop;
    windows_[shell.viewHost].parent = shell.desktop;
    windows_[shell.iconView].parent = shell.viewHost;
    // Putting the desktop at the back of zOrder_ puts it beneath every window, since the front of
    // zOrder_ is the top and composing walks from the back.
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), shell.desktop), zOrder_.end());
    zOrder_.push_back(shell.desktop);
    shell_ = shell;
    // layout_ must read Classic before switchShellLayout runs, as that method only leaves Classic;
    // startLayout_ then records the requested layout so restartShell rebuilds the same one.
    layout_ = startLayout_ = ShellLayout::Classic;
    onRequest_ = onRequest;
    switchShellLayout(layout);
    startLayout_ = layout;
    return shell_;
}

void SimPort::switchShellLayout(ShellLayout layout) {
    // Ignored when there is no shell, when the layout is already current, or once a non-Classic
    // layout is in place, so a shell switches at most once.
    if (!shell_.desktop || layout == layout_ || layout_ != ShellLayout::Classic) return;
    const Rect screen = desk_;
    if (layout == ShellLayout::Worker) {
        // Both new windows go right above the desktop window, the icons' host in front.
        shell_.wallpaperLayer = addForeignWindow("WorkerW", "", screen, true, 77);
        shell_.iconHost = addForeignWindow("WorkerW", "", screen, true, 77);
        // In this layout the view host leaves the desktop window for the new icon host.
        windows_[shell_.viewHost].parent = shell_.iconHost;
        // Each handle is inserted just before the desktop: the icon host first, then the wallpaper
        // layer, which lands between it and the desktop.
        for (WindowHandle h : {shell_.iconHost, shell_.wallpaperLayer}) {
            zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), h), zOrder_.end());
            zOrder_.insert(std::find(zOrder_.begin(), zOrder_.end(), shell_.desktop), h);
        }
    } else {
        // The other non-Classic layout adds only a wallpaper layer, as a child of the desktop
        // window.
        shell_.wallpaperLayer = addForeignWindow("WorkerW", "", screen, true, 77);
        windows_[shell_.wallpaperLayer].parent = shell_.desktop;
        zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), shell_.wallpaperLayer), zOrder_.end());
        // One past the view host means just below it, so composing draws this layer first and the
        // view host's icons over it.
        zOrder_.insert(std::find(zOrder_.begin(), zOrder_.end(), shell_.viewHost) + 1, shell_.wallpaperLayer);
    }
    layout_ = layout;
}

SimPort::DesktopShell SimPort::restartShell() {
    // Read before the windows are destroyed, so the rebuilt view host gets the same visibility.
    const bool iconsShown = shell_.viewHost && windows_[shell_.viewHost].visible;
    // Zero slots, such as the wallpaper layer of a Classic shell, are skipped.
    for (WindowHandle h : shellWindows())
        if (h) destroyWindow(h);
    shell_ = {};
    trayIcons_.clear(); // the new notification area starts empty
    addDesktopShell(startLayout_, onRequest_);
    setDesktopIconsShown(iconsShown);
    // Every call with this name yields the same number, so repeated restarts announce with one
    // message.
    const uint32_t created = registerMessage("TaskbarCreated");
    // Only windows with a client are told, so the message lists of foreign windows stay as they
    // were.
    for (WindowHandle h : topLevelWindows())
        if (windows_[h].client) postMessage(h, created, 0, 0);
    return shell_;
}

void SimPort::setDesktopIconsShown(bool shown) {
    // Hiding the view host is enough: isWindowVisible checks every ancestor, so the icon view
    // under it counts as hidden too.
    if (SimWindow* host = window(shell_.viewHost)) host->visible = shown;
}

std::array<WindowHandle, 5> SimPort::shellWindows() const {
    // Slots of windows the current layout never created stay zero.
    return {shell_.iconView, shell_.viewHost, shell_.wallpaperLayer, shell_.iconHost, shell_.desktop};
}

bool SimPort::isShellWindow(WindowHandle window) const {
    const std::array<WindowHandle, 5> shell = shellWindows();
    // The zero check keeps handle 0 from matching an empty slot.
    return window && std::find(shell.begin(), shell.end(), window) != shell.end();
}

void SimPort::handleShellRequest(WindowHandle window, uint32_t message) {
    // Called from sendMessage before its client check, because the desktop window is foreign and
    // has no client.
    if (window == shell_.desktop && message == kRequestWallpaperLayer) switchShellLayout(onRequest_);
}

bool SimPort::sendMessageWithin(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                                unsigned) {
    const SimWindow* w = this->window(window);
    // A missing or stopped window gives false without sending; otherwise the message is handled
    // synchronously and the result is true whatever the handler returned.
    if (!w || !w->serving) return false;
    sendMessage(window, message, wParam, lParam);
    return true;
}

uint32_t SimPort::registerMessage(const std::string& name) {
    auto [it, added] = registeredMessages_.try_emplace(name, 0);
    // Numbers come from the map size after insertion: the first name gets 0xC001, the second
    // 0xC002, and a repeated name returns its stored number.
    if (added) it->second = 0xC000 + static_cast<uint32_t>(registeredMessages_.size());
    return it->second;
}

// ---- screen ----

Monitor SimPort::monitorAt(const Rect& bounds, bool primary) {
    // The work area is the bounds less a 30-pixel strip at the bottom: {0,0,1920,1080} gives
    // {0,0,1920,1050}.
    return {bounds, {bounds.left, bounds.top, bounds.right, bounds.bottom - 30}, primary};
}

void SimPort::setMonitors(const std::vector<Monitor>& monitors) {
    // An empty list is ignored and the current monitors stay.
    if (monitors.empty()) return;
    monitors_ = monitors;
    // Primary monitors move to the front, the rest keeping their order, so the front one sets
    // screenW_ and screenH_.
    std::stable_partition(monitors_.begin(), monitors_.end(), [](const Monitor& m) { return m.primary; });
    desk_ = {};
    for (const Monitor& m : monitors_) desk_ = desk_.united(m.bounds);
    screenW_ = monitors_.front().bounds.width();
    screenH_ = monitors_.front().bounds.height();
    // Every buffer is sized by the whole desk, so a monitor change resets the wallpaper to the
    // default colour, removes every icon and drops all paint.
    wallpaper_.assign(static_cast<size_t>(desk_.width()) * desk_.height(), 0x3A6EA5);
    icons_.assign(wallpaper_.size(), kNoIcon);
    painted_.clear();
    for (WindowHandle h : shellWindows())
        if (SimWindow* w = window(h)) w->bounds = desk_;
    for (WindowHandle h : topLevelWindows())
        if (windows_[h].client) postMessage(h, msg::DisplayChange, 32, 0);
}

void SimPort::invalidateScreen() {
    // Counted, and every painted layer dropped, as if every window had repainted.
    ++screenInvalidations_;
    painted_.clear();
}

void SimPort::overlay(WindowHandle window, std::vector<uint32_t>& screen, bool onIconsOnly) {
    auto it = painted_.find(window);
    if (it == painted_.end()) return;
    // Painted layers mark never-painted pixels with kNoIcon; with onIconsOnly a painted pixel also
    // needs an icon under it to show.
    for (size_t i = 0; i < screen.size(); ++i)
        if (it->second[i] != kNoIcon && (!onIconsOnly || icons_[i] != kNoIcon)) screen[i] = it->second[i];
}

void SimPort::drawIcons(std::vector<uint32_t>& screen) {
    for (size_t i = 0; i < screen.size(); ++i)
        if (icons_[i] != kNoIcon) screen[i] = icons_[i];
}

void SimPort::composeShellWindow(WindowHandle window, std::vector<uint32_t>& screen) {
    // This check covers the window and all its ancestors.
    if (!isWindowVisible(window)) return;
    if (window == shell_.iconView) {
        // The classic icon view paints the wallpaper behind its icons; the later ones let the layer behind
        // them show, so paint on them lands only where an icon is.
        const bool opaque = layout_ == ShellLayout::Classic;
        if (opaque) screen = wallpaper_;
        drawIcons(screen);
        overlay(window, screen, !opaque);
        return;
    }
    // The desktop and the wallpaper layer both restart from the wallpaper, covering whatever was
    // composed below them, then add the paint laid on them.
    if (window == shell_.desktop || window == shell_.wallpaperLayer) {
        screen = wallpaper_;
        overlay(window, screen, false);
    }
    // Children, the lowest first.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
        if (windows_[*it].parent == window) composeShellWindow(*it, screen);
}

std::vector<uint32_t> SimPort::composeScreen() {
    std::vector<uint32_t> screen = wallpaper_;
    // Window 0 holds paint on the bare screen, laid on the wallpaper before any window.
    overlay(0, screen, false);
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        const SimWindow& w = windows_[*it];
        // Only top-level windows are drawn here; children of shell windows are drawn by
        // composeShellWindow.
        if (!w.visible || w.parent || w.cloaked || w.minimized) continue;
        if (isShellWindow(*it)) {
            composeShellWindow(*it, screen);
            continue;
        }
        if (*it == desktopManager_) {
            composeDesktopManager(screen);
            continue;
        }
        // Clipped to the desk, so a window partly off every monitor writes only its visible part.
        Rect r = w.bounds.intersected(desk_);
        const int ww = w.bounds.width();
        // A window whose presented pixels do not match its bounds, such as after a resize before
        // the next present, is drawn in fillColor instead.
        const bool hasPixels = w.pixels.size() == static_cast<size_t>(ww) * w.bounds.height();
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                int lx = x - w.bounds.left, ly = y - w.bounds.top;
                // A region lists rectangles in window-local coordinates; pixels outside all of
                // them keep what was below, and an empty region means the whole window.
                if (!w.region.empty() && std::none_of(w.region.begin(), w.region.end(), [&](const Rect& q) {
                        return q.contains({lx, ly});
                    }))
                    continue;
                screen[at(x, y)] = hasPixels ? w.pixels[static_cast<size_t>(ly) * ww + lx] : w.fillColor;
            }
    }
    return screen;
}

namespace {

void stretchInto(const std::vector<uint32_t>& picture, const Rect& area, const Rect& source,
                 const PixelView& target) {
    for (int y = 0; y < target.height; ++y) {
        // Nearest-neighbour sampling: with a source 200 pixels wide and a target 100 wide, target
        // x 1 reads source x left+2; the 64-bit product keeps large sizes from overflowing.
        int sy = source.top + static_cast<int>(static_cast<int64_t>(y) * source.height() / target.height);
        for (int x = 0; x < target.width; ++x) {
            int sx = source.left + static_cast<int>(static_cast<int64_t>(x) * source.width() / target.width);
            // Source pixels outside the picture's area come out black.
            uint32_t c = area.contains({sx, sy}) ? picture[static_cast<size_t>(sy - area.top) * area.width() +
                                                           static_cast<size_t>(sx - area.left)]
                                                 : 0;
            writePixel(target, x, y, c);
        }
    }
}

bool usable(const Rect& source, const PixelView& target) {
    return !source.isEmpty() && target.width > 0 && target.height > 0 && target.bits;
}

} // namespace

bool SimPort::captureScreen(const Rect& source, const PixelView& target) {
    if (!usable(source, target)) return false;
    // With a desktop manager present, captures read the bare wallpaper; otherwise the composed
    // screen, windows and paint included.
    stretchInto(capturesUnderWindows() ? wallpaper_ : composeScreen(), desk_, source, target);
    return true;
}

bool SimPort::printWindow(WindowHandle window, const Rect& source, const PixelView& target) {
    const bool manager = window && window == desktopManager_ && isWindowVisible(window);
    // Fails for unusable buffers, while printRefused_ is set, or for any window that is neither a
    // shell window nor a shown desktop manager.
    if (!usable(source, target) || printRefused_ || !(isShellWindow(window) || manager)) return false;
    // A window prints what it paints itself, its children included, never what was painted on it.
    std::vector<uint32_t> picture = wallpaper_;
    if (manager) drawIcons(picture);
    const bool holdsIcons =
        window == shell_.iconHost || window == shell_.viewHost || window == shell_.iconView;
    // Icon-holding shell windows print icons only while both the view host and the icon view are
    // visible.
    if (holdsIcons && windows_[shell_.viewHost].visible && windows_[shell_.iconView].visible)
        drawIcons(picture);
    stretchInto(picture, desk_, source, target);
    return true;
}

std::vector<Rect> SimPort::shownWindowBounds() {
    std::vector<Rect> shown;
    // Listed topmost first; shown shell windows without a parent are included like any other.
    for (WindowHandle h : zOrder_) {
        const SimWindow& w = windows_[h];
        if (w.visible && !w.parent && !w.cloaked && !w.minimized) shown.push_back(w.bounds);
    }
    return shown;
}

void SimPort::paintOnWindow(WindowHandle window, int x, int y, const PixelView& pixels,
                            const std::vector<RowRange>& rows) {
    Rect clip = desk_;
    // On the bare screen the shown windows keep their pixels, as the adapters clip around them.
    std::vector<Rect> keepOut;
    // Every shown top-level window's bounds are kept out, shell windows included.
    if (!window) keepOut = shownWindowBounds();
    if (window) {
        SimWindow* w = this->window(window);
        if (!w) {
            // Paint aimed at a missing window is counted and dropped; paint on a hidden window is
            // dropped without counting.
            ++paintsOnMissingWindows_;
            return;
        }
        if (!isWindowVisible(window)) return;
        // Clipped in screen coordinates to the part of the window on the desk.
        clip = clip.intersected(w->bounds);
    }
    std::vector<uint32_t>& layer = painted_[window];
    // The first paint on a target creates a layer the size of the desk, all unpainted.
    if (layer.empty()) layer.assign(wallpaper_.size(), kNoIcon);
    for (const RowRange& range : rows)
        for (int py = std::max(range.top, 0); py < std::min(range.bottom, pixels.height); ++py) {
            ++paintedRows_;
            for (int px = 0; px < pixels.width; ++px) {
                // Source pixel (px, py) lands at screen (x + px, y + py): x 10 and px 5 give
                // column 15.
                const int sx = x + px, sy = y + py;
                if (!clip.contains({sx, sy}) ||
                    std::any_of(keepOut.begin(), keepOut.end(), [&](const Rect& r) {
                        return r.contains({sx, sy});
                    }))
                    continue;
                layer[at(sx, sy)] = readPixel(pixels, px, py);
            }
        }
}

bool SimPort::isWindowMinimized(WindowHandle window) {
    const SimWindow* w = this->window(window);
    // A missing window counts as not minimized; isWindowCloaked treats it the same way.
    return w && w->minimized;
}

bool SimPort::isWindowCloaked(WindowHandle window) {
    const SimWindow* w = this->window(window);
    return w && w->cloaked;
}

bool SimPort::watchSessionAndDisplay(WindowHandle window) {
    // Each call adds another entry, so a window registered twice receives every event twice.
    sessionWatchers_.push_back(window);
    return true;
}

void SimPort::changeSession(uintptr_t event) {
    // The event goes in wParam of a posted SessionChange to each watcher.
    for (WindowHandle h : sessionWatchers_) postMessage(h, msg::SessionChange, event, 0);
}

void SimPort::setDisplayOn(bool on) {
    for (WindowHandle h : sessionWatchers_)
        postMessage(h, msg::PowerBroadcast, msg::PbtPowerSettingChange,
                    on ? msg::DisplayOn : msg::DisplayOff);
}

} // namespace orvo::sim
