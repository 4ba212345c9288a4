#pragma once

#include "platform/Port.h"

#include <string>

namespace orvo::effect {

// How the shell has laid out its windows at the bottom of the desktop.
enum class ShellLayout {
    NoShell,       // none of its windows: the bare screen
    Classic,       // "Progman" > "SHELLDLL_DefView" > "SysListView32"/"FolderView"
    Worker,        // a top-level "WorkerW" holds the view host; the next "WorkerW" paints the wallpaper
    ProgmanWorker, // "Progman" holds the view host and, behind it, a "WorkerW" that paints the wallpaper
};

// The shell's windows as found now; 0 where the layout has none.
struct DesktopLayers {
    ShellLayout Layout = ShellLayout::NoShell;
    WindowHandle Desktop = 0;   // "Progman"/"Program Manager"
    WindowHandle IconHost = 0;  // the top-level window that holds the view host
    WindowHandle ViewHost = 0;  // "SHELLDLL_DefView"
    WindowHandle IconView = 0;  // "SysListView32"/"FolderView"
    WindowHandle Wallpaper = 0; // paints the wallpaper behind the icons
    bool IconsShown = false;    // the user has the desktop icons shown
};

// Looks every layer up afresh, in each layout.
DesktopLayers FindDesktopLayers();

// Where the system has one to give (Windows 8 and later), asks the shell for a wallpaper layer behind
// the icons, as wallpaper programs do, and finds the layers again. Never waits long for the shell.
DesktopLayers RequestWallpaperLayer(const DesktopLayers& found);

// The window frames are painted on, with what it was found as, so that a handle the system has since
// given to another window is never painted through.
struct PaintSurface {
    WindowHandle Window = 0; // 0: the bare screen
    WindowHandle Parent = 0;
    std::string ClassName;
    bool operator==(const PaintSurface&) const = default;
};

// The wallpaper layer where there is one, so the real icons stay over the water; else the icon view while
// it shows, else the desktop window; the bare screen without a shell.
PaintSurface PaintSurfaceOf(const DesktopLayers& layers);

// The window still exists, is shown and is the one it was found as.
bool StillThere(const PaintSurface& surface);

} // namespace orvo::effect
