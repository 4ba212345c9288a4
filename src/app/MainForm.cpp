#include "MainForm.h"

#include "effect/RippleMessages.h"
#include "framework/Application.h"
#include "framework/Framework.h"
#include "platform/Messages.h"

namespace orvo {

TMainForm* MainForm = nullptr;

void registerAppClasses() {
    registerFrameworkClasses();
}

TMainForm::TMainForm(Component* owner)
    : Form(owner) {
    registerAppClasses();
    bindField("Panel_Screen", Panel_Screen);
    bindField("Label_Welcome", Label_Welcome);
    publishHandler<NotifyEvent>("FormCreate", [this](Component* s) { FormCreate(s); });
    publishHandler<CloseEvent>("FormClose", [this](Component* s, CloseAction& a) { FormClose(s, a); });
    publishHandler<NotifyEvent>("FormDestroy", [this](Component* s) { FormDestroy(s); });
    loadDescription("MainForm.form");
}

TMainForm::~TMainForm() {
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate(Component*) {
    // The native window exists from creation on: another instance finds it by its title.
    handle();
}

void TMainForm::FormClose(Component*, CloseAction&) {}

void TMainForm::FormDestroy(Component*) {}

void TMainForm::restoreFromTray() {
    if (Application* app = application()) app->restore();
    show();
    port().setForeground(handle());
}

bool TMainForm::wndProc(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result) {
    (void)wParam, (void)lParam;
    switch (message) {
    case msg::QueryEndSession:
        result = 1;
        close();
        return true;
    case WM_RIPPLE_SHOWWINDOW:
        restoreFromTray();
        return true;
    default:
        return false;
    }
}

} // namespace orvo
