#pragma once

#include "framework/Form.h"
#include "framework/Label.h"
#include "framework/Panel.h"

namespace orvo {

// The program's only window: the settings window, its message map and its life cycle.
class TMainForm : public Form {
public:
    explicit TMainForm(Component* owner);
    ~TMainForm() override;
    const char* className() const override { return "TMainForm"; }

    bool wndProc(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result) override;

    void FormCreate(Component* sender);
    void FormClose(Component* sender, CloseAction& action);
    void FormDestroy(Component* sender);

    // Shows the window from the tray (or from hiding at start-up) and brings it to the front.
    void restoreFromTray();

    Panel* Panel_Screen = nullptr;
    Label* Label_Welcome = nullptr;
};

extern TMainForm* MainForm;

void registerAppClasses();

} // namespace orvo
