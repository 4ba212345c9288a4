/*
 * Puts the program's notification-area icon, popup menus, clipboard text and message boxes on the
 * Win32 shell through the ANSI calls. The tray path builds one NOTIFYICONDATAA and sends it. Then,
 * under mutex_, it settles which icon handle trayIcons_ keeps for each window and id, and destroys
 * any handle it no longer needs. The clipboard calls open the clipboard through the hidden window
 * from clipboardOwner and close it before they return.
 */
#include "Win32Api.h"
#include "Win32Port.h"

#include <shellapi.h>

#include <cstring>

namespace orvo::win32 {

namespace {

// The structure size every shell since the second generation accepts; the tip holds 64 bytes there too.
constexpr DWORD kTrayDataSize = 488;
// One byte of the 64-byte tip is left free for the terminating NUL that is copied with the text.
constexpr size_t kTipLength = 63;

} // namespace

bool Win32Port::trayIcon(TrayAction action, const TrayIconData& data) {
    static_assert(sizeof(NOTIFYICONDATAA) >= kTrayDataSize);
    NOTIFYICONDATAA nid;
    std::memset(&nid, 0, sizeof(nid));
    // cbSize tells the shell how much of the zeroed structure to read, and the static_assert keeps
    // that size inside the real structure.
    nid.cbSize = kTrayDataSize;
    nid.hWnd = toHwnd(data.window);
    nid.uID = data.id;
    HICON icon = nullptr;
    // Delete needs only the window and the id, so the message, tip and icon are filled in only for
    // Add and Modify.
    if (action != TrayAction::Delete) {
        nid.uFlags = NIF_MESSAGE | NIF_TIP;
        nid.uCallbackMessage = data.callbackMessage;
        const std::string tip = data.hint.substr(0, kTipLength);
        std::memcpy(nid.szTip, tip.c_str(), tip.size() + 1);
        // When iconFromPixels yields no handle, NIF_ICON stays off, so a Modify leaves the icon
        // already shown.
        icon = iconFromPixels(data.iconSize, data.iconPixels);
        if (icon) {
            nid.uFlags |= NIF_ICON;
            nid.hIcon = icon;
        }
    }
    const DWORD command = action == TrayAction::Add      ? NIM_ADD
                          : action == TrayAction::Modify ? NIM_MODIFY
                                                         : NIM_DELETE;
    const bool ok = Shell_NotifyIconA(command, &nid) != 0;

    // The shell draws from our icon handle for as long as the icon is shown: keep the one in use only.
    std::lock_guard<std::mutex> lock(mutex_);
    const auto key = std::make_pair(data.window, data.id);
    HICON stale = nullptr;
    // A successful Modify with a new icon destroys the stored old handle and stores the new one. A
    // successful Delete destroys the stored handle. A failed call, or a Modify without an icon,
    // leaves the map alone and destroys only the handle made here, if there is one.
    if (ok && (icon || action == TrayAction::Delete)) {
        auto it = trayIcons_.find(key);
        if (it != trayIcons_.end()) {
            stale = static_cast<HICON>(it->second);
            trayIcons_.erase(it);
        }
        if (icon) trayIcons_[key] = icon;
    } else {
        stale = icon;
    }
    if (stale) DestroyIcon(stale);
    return ok;
}

void Win32Port::shellOpen(WindowHandle window, const std::string& target) {
    ShellExecuteA(toHwnd(window), "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

int Win32Port::popupMenu(WindowHandle owner, Point at, const std::vector<MenuEntry>& items) {
    HMENU menu = CreatePopupMenu();
    if (!menu) return -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuEntry& item = items[i];
        if (item.caption == "-") {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // Command ids are the index plus one, because TrackPopupMenu returns 0 when nothing is
        // chosen. Separators still use up an index, so ids stay in line with the caller's vector.
        AppendMenuA(menu, MF_STRING | (item.enabled ? 0u : MF_GRAYED), i + 1, item.caption.c_str());
    }
    HWND hwnd = toHwnd(owner);
    // Without these two the menu of a background program does not close when clicked elsewhere.
    SetForegroundWindow(hwnd);
    const int chosen = static_cast<int>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, hwnd, nullptr));
    PostMessageA(hwnd, WM_NULL, 0, 0);
    DestroyMenu(menu);
    // For {"Open", "-", "Quit"}, picking Quit returns id 3 and so index 2; dismissing the menu
    // returns -1.
    return chosen > 0 ? chosen - 1 : -1;
}

std::string Win32Port::clipboardText() {
    std::string text;
    // A clipboard held by another window gives an empty result, the same as no text.
    if (!OpenClipboard(toHwnd(clipboardOwner()))) return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(data))) {
            text = p;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void Win32Port::setClipboardText(const std::string& text) {
    if (!OpenClipboard(toHwnd(clipboardOwner()))) return;
    // Emptying the clipboard makes the owner window its owner, which SetClipboardData needs.
    EmptyClipboard();
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
        if (void* p = GlobalLock(memory)) {
            std::memcpy(p, text.c_str(), text.size() + 1);
            GlobalUnlock(memory);
        }
        if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory); // on success the clipboard owns it
    }
    CloseClipboard();
}

void Win32Port::messageBox(const std::string& text, const std::string& caption, BoxIcon icon) {
    // Any icon other than Warning shows the error icon.
    const UINT type = icon == BoxIcon::Warning ? MB_ICONWARNING : MB_ICONERROR;
    MessageBoxA(GetActiveWindow(), text.c_str(), caption.c_str(), MB_OK | type);
}

} // namespace orvo::win32
