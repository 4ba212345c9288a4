#pragma once

#include "effect/EffectContext.h"
#include "effect/EffectHost.h"
#include "effect/EffectSettings.h"
#include "framework/Form.h"
#include "framework/Image.h"
#include "framework/ImageList.h"
#include "framework/Label.h"
#include "framework/Panel.h"
#include "framework/PopupMenu.h"
#include "framework/Timer.h"
#include "settings/OptionFile.h"
#include "settings/RegionGeometry.h"
#include "skin/CheckBox.h"
#include "skin/ImageButton.h"
#include "skin/RadioButton.h"
#include "skin/Skradiogroup.h"
#include "skin/Skskinform.h"
#include "skin/Sktrackbar.h"
#include "skin/SpinEdit.h"
#include "tray/Trayicon.h"

#include <memory>
#include <string>

namespace orvo {

using skin::TskCheckBox;
using skin::TskImageButton;
using skin::TskRadioButton;
using skin::TskRadioGroup;
using skin::TskSkinForm;
using skin::TskSpinEdit;
using skin::TskTrackBar;

struct OptionControlAdapters;

constexpr const char* kHomePage = "https://orvoduzada.org/";
constexpr const char* kSupportMail = "mailto:support@orvoduzada.org";

// The program's only window: the settings window with its four pages, its message map, the tray icon
// and the life cycle of the whole program.
class TMainForm : public Form, public effect::EffectHost {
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

    // Settings pages.
    void LoadOptions();
    void SaveOptions();
    void UpdateRegionGeometry();
    bool ValidateRegion();
    void skCheckBox_IconClick(Component* sender);
    void skCheckBox_MirrorClick(Component* sender);
    void skTrackBar_MirrorChange(Component* sender);
    void skSpinEdit_LeftChange(Component* sender);
    void skCheckBox_MouseMoveClick(Component* sender);
    void skTrackBar_MouseLeftChange(Component* sender);
    void skCheckBox_RippleClick(Component* sender);
    void skTrackBar_FrequencyChange(Component* sender);
    void skTrackBar_RefreshChange(Component* sender);
    void skRadioButton_AutoClick(Component* sender);
    void skCheckBox_RunClick(Component* sender);
    void DrawRegionPreview();

    // The effect, as the pages set it.
    effect::EffectSettings EffectSettingsFromPages();
    void ApplyEffectSettings();
    effect::EffectContext& Effect() { return *effect_; }

    // What the effect asks of the window.
    WindowHandle mainWindowHandle() override { return handle(); }
    bool isMainWindowVisible() override { return visible(); }
    void setMainWindowVisible(bool v) override { setVisible(v); }
    effect::ScreenPageState updateRegionGeometry() override;
    Image& screenImage() override { return *Image_Screen; }
    Image& titleImage() override { return *Image_Title; }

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

    // Screen page.
    Image* Image_Screen = nullptr;
    TskSpinEdit* skSpinEdit_Left = nullptr;
    TskSpinEdit* skSpinEdit_Right = nullptr;
    TskSpinEdit* skSpinEdit_Top = nullptr;
    TskSpinEdit* skSpinEdit_Bottom = nullptr;
    TskSpinEdit* skSpinEdit_Top_Mirror = nullptr;
    TskSpinEdit* skSpinEdit_Bottom_Mirror = nullptr;
    TskCheckBox* skCheckBox_Icon = nullptr;
    TskCheckBox* skCheckBox_Mirror = nullptr;
    Label* Label_Mirror = nullptr;
    TskTrackBar* skTrackBar_Mirror = nullptr;
    // Mouse page.
    TskCheckBox* skCheckBox_MouseMove = nullptr;
    TskCheckBox* skCheckBox_MouseLeft = nullptr;
    TskCheckBox* skCheckBox_MouseRight = nullptr;
    TskTrackBar* skTrackBar_MouseMove = nullptr;
    TskTrackBar* skTrackBar_MouseLeft = nullptr;
    TskTrackBar* skTrackBar_MouseRight = nullptr;
    Label* Label_MouseMove = nullptr;
    Label* Label_MouseLeft = nullptr;
    Label* Label_MouseRight = nullptr;
    // Duzada page.
    TskCheckBox* skCheckBox_Ripple = nullptr;
    TskTrackBar* skTrackBar_Frequency = nullptr;
    TskTrackBar* skTrackBar_Amplitude = nullptr;
    TskTrackBar* skTrackBar_Perspective = nullptr;
    TskTrackBar* skTrackBar_Speed = nullptr;
    Label* Label_Frequency = nullptr;
    Label* Label_Amplitude = nullptr;
    Label* Label_Perspective = nullptr;
    Label* Label_Speed = nullptr;
    TskRadioGroup* skRadioGroup_Direction = nullptr;
    // System page.
    TskCheckBox* skCheckBox_Run = nullptr;
    TskCheckBox* skCheckBox_ScreenSave = nullptr;
    TskRadioButton* skRadioButton_Auto = nullptr;
    TskRadioButton* skRadioButton_Yes = nullptr;
    TskRadioButton* skRadioButton_No = nullptr;
    TskTrackBar* skTrackBar_Refresh = nullptr;
    Label* Label_Refresh = nullptr;

    // State kept by the window.
    OptionFile optionFile;
    int Optimization = 0;
    double ScreenAspect = 1.0;
    double PreviewScale = 1.0;
    Point PreviewOrigin; // the desktop's top-left corner, which the preview's left edge shows
    PopupMenu* TrayMenu = nullptr;
    RegionGeometry Geometry;

private:
    void bindComponents();
    void bindPageComponents();
    void giveRegionEditsTheirRanges(const Rect& desktop);
    // The edits' ranges from the desktop; values beyond it are brought in, except for a region that no
    // monitor shows now.
    void keepRegionEditsInRange();
    // Beyond any desktop the system can make.
    static constexpr int kFarthestEdge = 1 << 20;
    // The preview's measures from the desktop as the monitors make it up now.
    void measureDesktop();
    // Monitors came, went or changed: measured again, the effect runs on a fresh capture.
    void DisplayChanged();
    void publishNotify(const char* name, void (TMainForm::*handler)(Component*));
    std::unique_ptr<OptionControlAdapters> optionControls_;
    std::unique_ptr<effect::EffectContext> effect_;
    uint32_t taskbarCreated_ = 0; // the shell started again: its windows are new
    bool toldNoTray_ = false;     // the user heard once that the window stays for want of a tray
    // Holds the water while nobody can see it.
    void watchWhetherTheWaterIsSeen();
    static constexpr unsigned kSeenCheckMs = 250;
    std::unique_ptr<Timer> seenTimer_;
    void buildTrayMenu();
};

extern TMainForm* MainForm;

void registerAppClasses();

} // namespace orvo
