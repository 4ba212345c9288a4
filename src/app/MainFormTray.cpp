#include "MainForm.h"

namespace orvo {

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
