// The shell's windows in one of its layouts, the moves between layouts, and what each window shows.
#pragma once

#include "shell_options.h"
#include "wallpaper.h"

#include <windows.h>

#include <vector>

class ShellLayers {
public:
    ShellLayers(const ShellOptions& options, const Wallpaper& wallpaper);
    ShellLayers(const ShellLayers&) = delete;
    ShellLayers& operator=(const ShellLayers&) = delete;

    // Progman, the view host and the icon view, arranged in the started layout and shown at the bottom.
    bool create();
    void arrange(Layout target);
    void setIconsHidden(bool hidden);
    // Message 0x052C: the classic layout moves on, once; any other stays as it is.
    void spawnWorker();

    // The layers go back to the bottom of the z-order, Progman last, unless they are there already; shown
    // or hidden as they are.
    void keepAtBottom();
    // A layer about to move: another program may show it, but not move it in the z-order, as the
    // desktop never leaves the bottom.
    void placing(HWND window, WINDOWPOS& pos) const;
    // A layer shown or moved in the z-order, by us or another program.
    void placed(HWND window, UINT swpFlags);

    // What the window shows on the screen, and what it answers WM_PRINT or WM_PRINTCLIENT with.
    void paint(HWND window, HDC dc, const RECT& area) const;
    void print(HWND window, HDC dc, LPARAM flags) const;

    // Progman is being destroyed: the other top-level layers go with it.
    void closing();

    HWND progman() const { return progman_; }

private:
    HWND topLevel(const char* cls, const char* title, DWORD exStyle = 0) const;
    HWND child(const char* cls, const char* title, HWND parent, bool visible) const;
    std::vector<HWND> topLevelsBottomUp() const;
    bool stackedAtBottom() const;
    void moveToBottom(bool show);
    // Takes in what Wine learns from X for a moment, keeping the layers at the bottom meanwhile.
    void settle();
    void updateRegions();
    void updateHolderRegion();
    bool paintsWallpaper(HWND window) const;
    bool iconsShown() const;
    void printLayout() const;

    const ShellOptions& options_;
    const Wallpaper& wallpaper_;
    int width_ = 0, height_ = 0;
    Layout layout_ = Layout::Classic;
    HWND progman_ = nullptr, viewHost_ = nullptr, iconView_ = nullptr;
    // The empty WorkerW that paints the wallpaper, and (worker layout) the one that holds the view host.
    HWND wallpaperWorker_ = nullptr, iconWorker_ = nullptr;
    bool restackPosted_ = false, restacking_ = false;
};
