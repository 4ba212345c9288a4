// A stand-in for the Windows desktop shell's windows, so the end-to-end tests can meet the desktop under
// Wine as the program meets it on Windows. It copies what Windows is known to do, as far as another program
// can see it through the window list, the screen and a few messages:
//
// - The desktop is a top-level "Progman" titled "Program Manager" at the bottom of the z-order, covering
//   the screen, holding "SHELLDLL_DefView" (no title) which holds the icon view "SysListView32" titled
//   "FolderView" (Windows XP and 7; Windows 8 to 11 right after logon). Here the icon view paints the
//   wallpaper and its icons itself ("classic").
// - Windows 8 to 11 23H2: once Progman gets message 0x052C (sent or posted, whatever its parameters), the
//   view host moves into a new top-level "WorkerW", and an empty top-level "WorkerW" right behind it paints
//   the wallpaper; Progman stays last. The icon view is see-through between its icons ("worker").
// - Windows 11 24H2: the view host stays in Progman, and 0x052C adds a child "WorkerW" behind it that paints
//   the wallpaper ("progman-worker").
// - "Show desktop icons" off hides the view host.
// - A starting taskbar broadcasts the registered message "TaskbarCreated" to every top-level window.
// - The desktop keeps to the bottom of the z-order: a program that shows it (SW_SHOWNA puts a window on
//   top) does not bring it up.
// - PrintWindow renders a window with its children: a wallpaper layer gives the bare wallpaper, the window
//   holding the view host the wallpaper with the icons over it. Wine 8's PrintWindow sends WM_PRINT with
//   PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN | PRF_OWNED, but only to a window of its
//   own process: for another process's window it draws nothing and still returns TRUE.
//
// Not copied: a real list view (icons are six fixed coloured squares, no labels, no selection or input),
// more than one monitor, display changes, the desktop's menus and everything the shell does beyond the
// windows above. See-through parts are window regions, not layered windows.
//
// Wine's own ways it bends to: each child window names its top-level window's X window (wine_drawable.h),
// and as Wine's virtual desktop only ever raises an X window, the stand-in is started before any other
// window and its layers never move up (shell_layers.cpp tells how).
#include "desktop_icons.h"
#include "shell_layers.h"
#include "shell_options.h"
#include "shell_windows.h"
#include "wallpaper.h"

#include <cstdio>

int main(int argc, char** argv) {
    // Screen pixels as they are, like the program and the probe.
    if (auto aware = reinterpret_cast<BOOL(WINAPI*)()>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDPIAware"))))
        aware();
    const auto options = parseOptions(argc, argv);
    if (!options) return 2;
    Wallpaper wallpaper;
    if (!wallpaper.load(options->wallpaper, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)))
        std::fprintf(stderr, "duzada-shell: cannot read %s, the desktop is plain\n",
                     options->wallpaper.c_str());
    // Before any window exists, so a test that waits for Progman finds them printed.
    printIcons();
    ShellLayers layers(*options, wallpaper);
    if (!registerShellClasses(layers) || !layers.create()) {
        std::fprintf(stderr, "duzada-shell: cannot make the desktop's windows\n");
        return 1;
    }
    if (options->announceTaskbar)
        PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
