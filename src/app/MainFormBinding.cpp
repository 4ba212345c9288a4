/*
 * Connects the form description's names to the form's fields and handlers. bindComponents binds
 * the window-level components first, then calls bindPageComponents for the page controls, then
 * publishes the handlers. Each published handler is a lambda that captures this, so it calls into
 * this form object and must not be called after the form is gone. publishNotify covers the
 * handlers that take only the sender. The close handler and the title-image mouse handlers, whose
 * events carry more arguments, are published with their own event types.
 */
#include "MainForm.h"

namespace orvo {

// Turns a pointer to a member that takes only the sender into a NotifyEvent handler bound to this
// form.
void TMainForm::publishNotify(const char* name, void (TMainForm::*handler)(Component*)) {
    publishHandler<NotifyEvent>(name, [this, handler](Component* s) { (this->*handler)(s); });
}

// The description refers to components and handlers by name; these tables connect the names.
void TMainForm::bindComponents() {
    bindField("skSkinForm1", skSkinForm1);
    bindField("Image_Title", Image_Title);
    bindField("skImageButton_Screen", skImageButton_Screen);
    bindField("skImageButton_Mouse", skImageButton_Mouse);
    bindField("skImageButton_Ripple", skImageButton_Ripple);
    bindField("skImageButton_System", skImageButton_System);
    bindField("Panel_Screen", Panel_Screen);
    bindField("Panel_Mouse", Panel_Mouse);
    bindField("Panel_Ripple", Panel_Ripple);
    bindField("Panel_System", Panel_System);
    bindField("skImageButton_Min", skImageButton_Min);
    bindField("skImageButton_Close", skImageButton_Close);
    bindField("skImageButton_Home", skImageButton_Home);
    bindField("skImageButton_Mail", skImageButton_Mail);
    bindField("skImageButton_Run", skImageButton_Run);
    bindField("Timer_Ripple", Timer_Ripple);
    bindField("TrayIcon", TrayIcon);
    // The description's name and the field's name differ here; the string is the name the
    // description uses.
    bindField("ImageList", ImageList_Tray);
    bindPageComponents();

    publishNotify("FormCreate", &TMainForm::FormCreate);
    publishNotify("FormDestroy", &TMainForm::FormDestroy);
    publishNotify("skImageButton_ScreenClick", &TMainForm::skImageButton_ScreenClick);
    publishNotify("skImageButton_MouseClick", &TMainForm::skImageButton_MouseClick);
    publishNotify("skImageButton_RippleClick", &TMainForm::skImageButton_RippleClick);
    publishNotify("skImageButton_SystemClick", &TMainForm::skImageButton_SystemClick);
    publishNotify("skImageButton_MinClick", &TMainForm::skImageButton_MinClick);
    publishNotify("skImageButton_CloseClick", &TMainForm::skImageButton_CloseClick);
    publishNotify("skImageButton_HomeClick", &TMainForm::skImageButton_HomeClick);
    publishNotify("skImageButton_MailClick", &TMainForm::skImageButton_MailClick);
    publishNotify("skImageButton_RunClick", &TMainForm::skImageButton_RunClick);
    publishNotify("TrayIconMinimize", &TMainForm::TrayIconMinimize);
    publishNotify("TrayIconRestore", &TMainForm::TrayIconRestore);
    publishNotify("Timer_RippleTimer", &TMainForm::Timer_RippleTimer);
    // The close action is passed by reference, so FormClose can change what closing does.
    publishHandler<CloseEvent>("FormClose", [this](Component* s, CloseAction& a) { FormClose(s, a); });
    publishHandler<MouseEvent>("Image_TitleMouseDown",
                               [this](Component* s, MouseButton b, ShiftState sh, int x, int y) {
                                   Image_TitleMouseDown(s, b, sh, x, y);
                               });
    publishHandler<MouseMoveEvent>("Image_TitleMouseMove", [this](Component* s, ShiftState sh, int x, int y) {
        Image_TitleMouseMove(s, sh, x, y);
    });
}

} // namespace orvo
