#include "shell_layers.h"

#include "desktop_icons.h"
#include "shell_messages.h"
#include "wine_drawable.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr UINT kBottomFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
// Wine moves a window in the z-order without telling it when the pointer meets it: checked now and then.
constexpr UINT_PTR kStackCheckTimer = 1;
constexpr UINT kStackCheckMs = 250;
// It does so as soon as the pointer meets a window just shown, which it learns from X a moment later.
constexpr DWORD kSettleMs = 100, kSettleStepMs = 20;

unsigned long handleNumber(HWND h) {
    return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(h));
}

bool hasStyle(HWND window, LONG style) {
    return (GetWindowLongA(window, GWL_STYLE) & style) != 0;
}

} // namespace

ShellLayers::ShellLayers(const ShellOptions& options, const Wallpaper& wallpaper)
    : options_(options)
    , wallpaper_(wallpaper) {}

HWND ShellLayers::topLevel(const char* cls, const char* title, DWORD exStyle) const {
    // Created hidden: shown only once in place at the bottom.
    return CreateWindowExA(WS_EX_TOOLWINDOW | exStyle, cls, title,
                           WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, width_, height_, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

HWND ShellLayers::child(const char* cls, const char* title, HWND parent, bool visible) const {
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (visible ? WS_VISIBLE : 0);
    return CreateWindowExA(0, cls, title, style, 0, 0, width_, height_, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

bool ShellLayers::create() {
    width_ = GetSystemMetrics(SM_CXSCREEN);
    height_ = GetSystemMetrics(SM_CYSCREEN);
    progman_ = topLevel("Progman", "Program Manager");
    if (!progman_) return false;
    viewHost_ = child("SHELLDLL_DefView", "", progman_, !options_.iconsHidden);
    if (viewHost_) iconView_ = child("SysListView32", "FolderView", viewHost_, true);
    if (!iconView_) return false;
    arrange(options_.layout);
    SetTimer(progman_, kStackCheckTimer, kStackCheckMs, nullptr);
    return true;
}

void ShellLayers::arrange(Layout target) {
    // Every layout is built from the classic tree.
    if (GetParent(viewHost_) != progman_) SetParent(viewHost_, progman_);
    for (HWND* worker : {&iconWorker_, &wallpaperWorker_}) {
        if (*worker) DestroyWindow(*worker);
        *worker = nullptr;
    }
    layout_ = target;
    if (target == Layout::Worker) {
        // The wallpaper's first: a new window goes on top of the display's stack.
        wallpaperWorker_ = topLevel("WorkerW", "");
        // Wine lifts the window under the pointer above every shown window that covers the point, window
        // regions aside, unless that window is transparent: without it, the pointer between two icons
        // would lift the wallpaper layer over the icons' WorkerW.
        iconWorker_ = topLevel("WorkerW", "", WS_EX_TRANSPARENT);
        SetParent(viewHost_, iconWorker_);
    } else if (target == Layout::ProgmanWorker) {
        wallpaperWorker_ = child("WorkerW", "", progman_, true);
        SetWindowPos(wallpaperWorker_, HWND_BOTTOM, 0, 0, 0, 0, kBottomFlags);
    }
    // Before they show, so the see-through ones never hide the wallpaper.
    updateRegions();
    for (HWND top : topLevelsBottomUp()) shareTopLevelDrawable(top);
    moveToBottom(true);
    for (HWND top : topLevelsBottomUp())
        RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    settle();
    printLayout();
}

void ShellLayers::settle() {
    // Before the answer to 0x052C, so whoever sent it finds the layers in order.
    const DWORD start = GetTickCount();
    MSG msg;
    while (GetTickCount() - start < kSettleMs) {
        MsgWaitForMultipleObjectsEx(0, nullptr, kSettleStepMs, QS_ALLINPUT, 0);
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
        keepAtBottom();
    }
}

void ShellLayers::setIconsHidden(bool hidden) {
    ShowWindow(viewHost_, hidden ? SW_HIDE : SW_SHOWNA);
    printLayout();
}

void ShellLayers::spawnWorker() {
    if (layout_ == Layout::Classic && options_.switchOn052C) arrange(*options_.switchOn052C);
}

std::vector<HWND> ShellLayers::topLevelsBottomUp() const {
    std::vector<HWND> windows{progman_};
    if (layout_ == Layout::Worker) windows.insert(windows.end(), {wallpaperWorker_, iconWorker_});
    return windows;
}

bool ShellLayers::stackedAtBottom() const {
    HWND below = nullptr;
    for (HWND window : topLevelsBottomUp()) {
        if (GetWindow(window, GW_HWNDNEXT) != below) return false;
        below = window;
    }
    return true;
}

void ShellLayers::moveToBottom(bool show) {
    const std::vector<HWND> windows = topLevelsBottomUp();
    restacking_ = true;
    // Each goes under the ones placed before it, so the first placed ends up on top.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        SetWindowPos(*it, HWND_BOTTOM, 0, 0, 0, 0, kBottomFlags | (show ? SWP_SHOWWINDOW : 0));
    restacking_ = false;
}

void ShellLayers::keepAtBottom() {
    restackPosted_ = false;
    if (!stackedAtBottom()) moveToBottom(false);
}

void ShellLayers::closing() {
    if (layout_ != Layout::Worker) return;
    for (HWND* worker : {&iconWorker_, &wallpaperWorker_}) {
        DestroyWindow(*worker);
        *worker = nullptr;
    }
}

void ShellLayers::placing(HWND window, WINDOWPOS& pos) const {
    // SW_SHOWNA shows a window on top of the others, and Wine raises its X window with it.
    if (!restacking_ && !GetParent(window)) pos.flags |= SWP_NOZORDER;
}

void ShellLayers::placed(HWND window, UINT swpFlags) {
    if (!progman_) return; // still being made
    if (window == viewHost_) {
        if (swpFlags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) updateHolderRegion();
        return;
    }
    if (GetParent(window)) return;
    if (swpFlags & SWP_SHOWWINDOW) {
        // Wine may have given the window a new X window while it was hidden.
        shareTopLevelDrawable(window);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
    // Put back once whoever moved it is done; our own move lands here again and finds all in place.
    if ((!(swpFlags & SWP_NOZORDER) || (swpFlags & SWP_SHOWWINDOW)) && !restackPosted_)
        restackPosted_ = PostMessageA(progman_, kRestackMessage, 0, 0) != 0;
}

void ShellLayers::updateRegions() {
    const bool seeThrough = layout_ != Layout::Classic;
    for (HWND window : {viewHost_, iconView_})
        SetWindowRgn(window, seeThrough ? iconsRegion() : nullptr, TRUE);
    updateHolderRegion();
}

void ShellLayers::updateHolderRegion() {
    // The icon WorkerW shows nothing of its own: only its icons cover the wallpaper layer.
    if (iconWorker_)
        SetWindowRgn(iconWorker_, iconsShown() ? iconsRegion() : CreateRectRgn(0, 0, 0, 0), TRUE);
}

bool ShellLayers::iconsShown() const {
    return hasStyle(viewHost_, WS_VISIBLE);
}

bool ShellLayers::paintsWallpaper(HWND window) const {
    // In the classic layout the icon view is opaque: it paints the wallpaper under its icons.
    return window == progman_ || window == wallpaperWorker_ ||
           (layout_ == Layout::Classic && (window == viewHost_ || window == iconView_));
}

void ShellLayers::paint(HWND window, HDC dc, const RECT& area) const {
    if (paintsWallpaper(window)) wallpaper_.draw(dc, area);
    if (window == iconView_) drawIcons(dc);
}

void ShellLayers::print(HWND window, HDC dc, LPARAM flags) const {
    if ((flags & PRF_CHECKVISIBLE) && !IsWindowVisible(window)) return;
    // The window that holds the view host prints what its children show over the wallpaper; children
    // are always printed, whatever the flags say.
    const bool holder = window == GetParent(viewHost_);
    if (paintsWallpaper(window) || holder) wallpaper_.draw(dc, {0, 0, width_, height_});
    if ((holder || window == viewHost_ || window == iconView_) && iconsShown()) drawIcons(dc);
}

void ShellLayers::printLayout() const {
    std::printf(
        "layout %s progman=0x%lx wallpaper=0x%lx holder=0x%lx viewhost=0x%lx iconview=0x%lx icons=%s\n",
        layoutName(layout_), handleNumber(progman_),
        handleNumber(wallpaperWorker_ ? wallpaperWorker_ : progman_), handleNumber(GetParent(viewHost_)),
        handleNumber(viewHost_), handleNumber(iconView_), iconsShown() ? "shown" : "hidden");
    std::fflush(stdout);
}
