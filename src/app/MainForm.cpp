#include "MainForm.h"

#include "ExeDir.h"
#include "StartupRegistration.h"
#include "effect/RippleMessages.h"
#include "framework/Application.h"
#include "framework/Framework.h"
#include "platform/Messages.h"
#include "skin/Skregister.h"

namespace orvo {

TMainForm* MainForm = nullptr;

namespace {
constexpr const char* kDesktopKey = "\\Control Panel\\Desktop";
constexpr int kPreviewWidth = 192; // Image_Screen
} // namespace

void registerAppClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    registerFrameworkClasses();
    skin::registerSkinClasses();
    registerClass<TTrayIcon>("TTrayIcon");
}

TMainForm::TMainForm(Component* owner)
    : Form(owner)
    , optionFile(exeDir()) {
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

    DesktopKey = std::make_unique<RegistryKey>();
    if (DesktopKey->open(kDesktopKey)) {
        if (DesktopKey->valueExists("Wallpaper")) WallpaperPath = DesktopKey->readString("Wallpaper");
        if (DesktopKey->valueExists("ConvertedWallpaper"))
            ConvertedWallpaperPath = DesktopKey->readString("ConvertedWallpaper");
    }

    const int screenW = port().screenWidth(), screenH = port().screenHeight();
    ScreenAspect = static_cast<double>(screenW) / (screenH > 0 ? screenH : 1);
    PreviewScale = static_cast<double>(kPreviewWidth) / (screenW > 0 ? screenW : 1);
    doubleBuffered = true;
    Panel_Screen->doubleBuffered = true;

    ShowPage(0);
    buildTrayMenu();
    TrayIcon->setPopupMenu(TrayMenu);
    TrayIcon->onClick = [this](Component* s) { TrayIconClick(s); };
}

void TMainForm::FormClose(Component*, CloseAction&) {
    // Teardown: everything the window holds goes, in this order.
    if (Timer_Ripple) Timer_Ripple->setEnabled(false);
    optionFile.release();
    if (DesktopKey) DesktopKey->close();
    DesktopKey.reset();
    Component::destroy(TrayMenu);
    TrayMenu = nullptr;
}

void TMainForm::FormDestroy(Component*) {}

void TMainForm::AppMessageFilter(Message&, bool&) {}

void TMainForm::Timer_RippleTimer(Component*) {}

void TMainForm::Image_TitleMouseDown(Component*, MouseButton, ShiftState, int, int) {}

void TMainForm::Image_TitleMouseMove(Component*, ShiftState, int, int) {}

void TMainForm::skImageButton_RunClick(Component*) {}

bool TMainForm::wndProc(uint32_t message, uintptr_t, intptr_t, intptr_t& result) {
    switch (message) {
    case msg::QueryEndSession:
        result = 1;
        close();
        return true;
    case WM_RIPPLE_SHOWWINDOW:
        TrayIcon->restore();
        return true;
    default:
        return false;
    }
}

} // namespace orvo
