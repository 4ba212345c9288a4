/*
 * Builds the main window from its form description and runs the program's life cycle around the
 * effect. The constructor registers classes, binds components and loads the description.
 * FormCreate makes the native window, creates the effect context and starts the effect. wndProc
 * turns system messages into effect calls, and FormClose stops the render thread before releasing
 * what it uses.
 */
#include "MainForm.h"

#include "ExeDir.h"
#include "OptionAdapters.h"
#include "SystemConventions.h"
#include "effect/DesktopCapture.h"
#include "effect/DesktopSurface.h"
#include "effect/MouseDrops.h"
#include "effect/RippleMessages.h"
#include "effect/RunControl.h"
#include "effect/TitlePreview.h"
#include "effect/WallpaperCheck.h"
#include "effect/WaterVisibility.h"
#include "framework/Application.h"
#include "framework/Framework.h"
#include "platform/Messages.h"
#include "skin/ClassRegistration.h"

namespace orvo {

// The destructor clears it only when it still points at the form being destroyed.
TMainForm* MainForm = nullptr;

namespace {
constexpr int kPreviewWidth = 192; // Image_Screen
} // namespace

void registerAppClasses() {
    // Registration runs once per process, however many forms are built.
    static bool done = false;
    if (done) return;
    done = true;
    registerFrameworkClasses();
    skin::registerSkinClasses();
    skin::registerSkinControlClasses();
    registerClass<TTrayIcon>("TTrayIcon");
}

TMainForm::TMainForm(Component* owner)
    : Form(owner)
    , optionFile(optionDir()) {
    registerAppClasses();
    bindComponents();
    loadDescription("MainForm.form");
}

TMainForm::~TMainForm() {
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate(Component*) {
    // The native window exists from creation on: another instance finds it by its title.
    handle();
    if (Application* app = application())
        app->onMessage = [this](Message& m, bool& handled) { AppMessageFilter(m, handled); };
    TrayIcon->setIconIndex(0);
    // A null caption leaves the check box with its own.
    if (const char* caption = systemConventions().logonCaption) skCheckBox_Run->setCaption(caption);
    effect_ = std::make_unique<effect::EffectContext>(this);
    effect::OpenDesktopKey(*effect_);
    // Kept for wndProc's default branch, which never matches a value of zero.
    taskbarCreated_ = port().registerMessage("TaskbarCreated");

    doubleBuffered = true;
    Panel_Screen->doubleBuffered = true;
    // The desktop is measured before the options load and before the region geometry and effect
    // settings are applied; the effect starts only after these steps and the title preview.
    measureDesktop();

    LoadOptions();
    UpdateRegionGeometry();
    ApplyEffectSettings();
    effect::SetupTitlePreview(*effect_, skSkinForm1->glyph(), *Timer_Ripple);
    effect::StartEffect(*effect_);
    watchWhetherTheWaterIsSeen();
    ShowPage(0);
    buildTrayMenu();
    TrayIcon->setPopupMenu(TrayMenu);
    TrayIcon->onClick = [this](Component* s) { TrayIconClick(s); };
}

void TMainForm::FormClose(Component*, CloseAction&) {
    // Writes or removes the logon entry to match the check box before teardown begins.
    systemConventions().logonStart(port().executablePath(), skCheckBox_Run->checked());

    // Teardown: the render thread stops before anything it uses goes away.
    if (effect_) {
        // Running is cleared and the effect stopped before the timers are disabled and the preview
        // and effect are released.
        effect_->Shared.Running = false;
        effect::StopEffect(*effect_, true);
    }
    Timer_Ripple->setEnabled(false);
    if (seenTimer_) seenTimer_->setEnabled(false);
    if (effect_) {
        effect::ReleaseTitlePreview(*effect_);
        effect::ReleaseEffect(*effect_);
    }
    optionFile.release();
    Component::destroy(TrayMenu);
    TrayMenu = nullptr;
}

void TMainForm::FormDestroy(Component*) {}

void TMainForm::measureDesktop() {
    const Rect desktop = port().desktopRect();
    // A zero size divides by 1 instead. 1920 by 1080 gives an aspect of about 1.778 and a preview
    // scale of 0.1.
    ScreenAspect = static_cast<double>(desktop.width()) / (desktop.height() > 0 ? desktop.height() : 1);
    PreviewScale = static_cast<double>(kPreviewWidth) / (desktop.width() > 0 ? desktop.width() : 1);
    PreviewOrigin = {desktop.left, desktop.top};
}

void TMainForm::watchWhetherTheWaterIsSeen() {
    port().watchSessionAndDisplay(handle());
    // Nothing announces a window moved over the region: a few looks a second find it soon enough.
    seenTimer_ = std::make_unique<Timer>(nullptr);
    seenTimer_->setInterval(kSeenCheckMs);
    seenTimer_->onTimer = [this](Component*) { effect::CheckWaterSeen(*effect_); };
}

void TMainForm::DisplayChanged() {
    // The region edits are brought into the new desktop's range. The effect then stops, drops its
    // captured pictures, takes the pages' settings again and starts on a fresh capture.
    measureDesktop();
    keepRegionEditsInRange();
    effect::StopEffect(*effect_, false);
    effect::ForgetDesktopPictures(*effect_);
    ApplyEffectSettings();
    effect::StartEffect(*effect_);
}

bool TMainForm::wndProc(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result) {
    // True means the message was handled here. Session and power messages return false even after
    // the effect has seen them, and no effect call is made before FormCreate has created effect_.
    switch (message) {
    case msg::QueryEndSession:
        result = 1;
        close();
        return true;
    case msg::SettingChange:
        if (effect_)
            effect::WallpaperCheck(*effect_, skCheckBox_Icon->checked(), skCheckBox_Mirror->checked(),
                                   Geometry.mirrorSourceRect);
        return true;
    case WM_RIPPLE_SHOWWINDOW:
        TrayIcon->restore();
        return true;
    case msg::DisplayChange:
        if (effect_) DisplayChanged();
        return true;
    case msg::SessionChange:
        if (effect_) effect::SessionChanged(*effect_, wParam);
        return false;
    case msg::PowerBroadcast:
        if (effect_ && wParam == msg::PbtPowerSettingChange) effect::DisplayPowerChanged(*effect_, lParam);
        return false;
    default:
        // The shell's restart message gets its number only at run time, so it is checked here. Any
        // other message goes to the effect's ripple handler.
        if (taskbarCreated_ && message == taskbarCreated_) {
            if (effect_) effect::ShellRestarted(*effect_);
            return true;
        }
        return effect_ && effect::HandleRippleMessage(*effect_, message, wParam, lParam);
    }
}

} // namespace orvo
