#pragma once

#include "framework/Form.h"
#include "framework/Image.h"
#include "framework/ImageList.h"
#include "framework/Panel.h"
#include "framework/PopupMenu.h"
#include "framework/Registry.h"
#include "framework/Timer.h"
#include "settings/OptionFile.h"
#include "skin/Skimagebutton.h"
#include "skin/Skskinform.h"
#include "tray/Trayicon.h"

#include <memory>
#include <string>

namespace orvo {

using skin::TskImageButton;
using skin::TskSkinForm;

constexpr const char* kHomePage = "https://orvoduzada.org/";
constexpr const char* kSupportMail = "mailto:support@orvoduzada.org";

// The program's only window: the settings window with its four pages, its message map, the tray icon
// and the life cycle of the whole program.
class TMainForm : public Form {
public:
    explicit TMainForm(Component* owner);
    ~TMainForm() override;
    const char* className() const override { return "TMainForm"; }

    bool wndProc(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result) override;

    void FormCreate(Component* sender);
    void FormClose(Component* sender, CloseAction& action);
    void FormDestroy(Component* sender);
    void ShowPage(int index);
    void skImageButton_ScreenClick(Component* sender);
    void skImageButton_MouseClick(Component* sender);
    void skImageButton_RippleClick(Component* sender);
    void skImageButton_SystemClick(Component* sender);
    void skImageButton_MinClick(Component* sender);
    void skImageButton_CloseClick(Component* sender);
    void skImageButton_HomeClick(Component* sender);
    void skImageButton_MailClick(Component* sender);
    void skImageButton_RunClick(Component* sender);
    void TrayIconMinimize(Component* sender);
    void TrayIconRestore(Component* sender);
    void TrayIconClick(Component* sender);
    void TrayMenuItemClick(Component* sender);
    void Timer_RippleTimer(Component* sender);
    void Image_TitleMouseDown(Component* sender, MouseButton button, ShiftState shift, int x, int y);
    void Image_TitleMouseMove(Component* sender, ShiftState shift, int x, int y);
    void AppMessageFilter(Message& message, bool& handled);

    // Window-level components.
    TskSkinForm* skSkinForm1 = nullptr;
    Image* Image_Title = nullptr;
    TskImageButton* skImageButton_Screen = nullptr;
    TskImageButton* skImageButton_Mouse = nullptr;
    TskImageButton* skImageButton_Ripple = nullptr;
    TskImageButton* skImageButton_System = nullptr;
    Panel* Panel_Screen = nullptr;
    Panel* Panel_Mouse = nullptr;
    Panel* Panel_Ripple = nullptr;
    Panel* Panel_System = nullptr;
    TskImageButton* skImageButton_Min = nullptr;
    TskImageButton* skImageButton_Close = nullptr;
    TskImageButton* skImageButton_Home = nullptr;
    TskImageButton* skImageButton_Mail = nullptr;
    TskImageButton* skImageButton_Run = nullptr;
    Timer* Timer_Ripple = nullptr;
    TTrayIcon* TrayIcon = nullptr;
    ImageList* ImageList_Tray = nullptr;

    // State kept by the window.
    OptionFile optionFile;
    int Optimization = 0;
    std::unique_ptr<RegistryKey> DesktopKey;
    std::string WallpaperPath;
    std::string ConvertedWallpaperPath;
    double ScreenAspect = 1.0;
    double PreviewScale = 1.0;
    PopupMenu* TrayMenu = nullptr;

private:
    void bindComponents();
    void buildTrayMenu();
};

extern TMainForm* MainForm;

void registerAppClasses();

} // namespace orvo
