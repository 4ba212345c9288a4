/*
 * Switches among the four option pages and handles the title bar's buttons: minimize to the tray,
 * close, and opening the home page or the mail address through the shell.
 */
#include "MainForm.h"

namespace orvo {

void TMainForm::ShowPage(int index) {
    // The current page's button hides, so the skin's selected tab behind it shows.
    TskImageButton* buttons[] = {skImageButton_Screen, skImageButton_Mouse, skImageButton_Ripple,
                                 skImageButton_System};
    Panel* panels[] = {Panel_Screen, Panel_Mouse, Panel_Ripple, Panel_System};
    // Exactly one panel shows for an index from 0 to 3; e.g. ShowPage(2) hides the Ripple button
    // and shows only Panel_Ripple. Any other index shows all buttons and no panel.
    for (int k = 0; k < 4; ++k) {
        buttons[k]->setVisible(k != index);
        panels[k]->setVisible(k == index);
    }
}

void TMainForm::skImageButton_ScreenClick(Component*) {
    ShowPage(0);
}
void TMainForm::skImageButton_MouseClick(Component*) {
    ShowPage(1);
}
void TMainForm::skImageButton_RippleClick(Component*) {
    ShowPage(2);
}
void TMainForm::skImageButton_SystemClick(Component*) {
    ShowPage(3);
}

void TMainForm::skImageButton_MinClick(Component*) {
    TrayIcon->minimize();
}
void TMainForm::skImageButton_CloseClick(Component*) {
    close();
}
void TMainForm::skImageButton_HomeClick(Component*) {
    port().shellOpen(handle(), kHomePage);
}
void TMainForm::skImageButton_MailClick(Component*) {
    port().shellOpen(handle(), kSupportMail);
}

} // namespace orvo
