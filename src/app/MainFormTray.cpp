#include "MainForm.h"

#include "Startup.h"

namespace orvo {

namespace {
constexpr const char* kNoTrayText = "No notification area is running: the window stays open.";
}

void TMainForm::buildTrayMenu() {
    TrayMenu = new PopupMenu(this);
    TrayMenu->autoHotkeys = false;
    auto click = [this](Component* s) { TrayMenuItemClick(s); };
    TrayMenu->add("Open", "Open Orvo Duzada", click);
    TrayMenu->add("Exit", "Exit Orvo Duzada", click);
}

void TMainForm::TrayMenuItemClick(Component* sender) {
    if (sender->name() == "Open")
        TrayIcon->restore();
    else if (sender->name() == "Exit")
        close();
}

void TMainForm::TrayIconMinimize(Component*) {
    // Hidden with no tray to show the icon, the window could never be had back: it stays.
    if (!port().trayHostPresent()) {
        if (!toldNoTray_) port().messageBox(kNoTrayText, kProgramTitle, BoxIcon::Warning);
        toldNoTray_ = true;
        return;
    }
    // The effect keeps running; only the banner stops.
    hide();
    Timer_Ripple->setEnabled(false);
}

void TMainForm::TrayIconRestore(Component*) {
    show();
    Timer_Ripple->setEnabled(true);
    // Unsaved edits give way to the file, now with the region limits of a visible window.
    LoadOptions();
}

void TMainForm::TrayIconClick(Component*) {
    if (visible())
        TrayIcon->minimize();
    else
        TrayIcon->restore();
}

} // namespace orvo
