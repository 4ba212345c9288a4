#pragma once

#include "effect/Effect.h"
#include "framework/Image.h"
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::effect::test {

// A colour for every screen pixel, so a copied pixel tells where it came from (0x00RRGGBB).
inline uint32_t wallpaperAt(int x, int y) {
    return (static_cast<uint32_t>(y & 0xFF) << 16) |
           (static_cast<uint32_t>(((y >> 8) << 4) | (x >> 8)) << 8) | static_cast<uint32_t>(x & 0xFF);
}

// The same colour as a bitmap holds it.
inline Color asColor(uint32_t screen) {
    return rgb((screen >> 16) & 0xFF, (screen >> 8) & 0xFF, screen & 0xFF);
}

// The main window as the effect sees it: a simulated window whose messages go to the effect, the two
// images, and a Screen page whose state the test sets.
class TestHost : public EffectHost, public WindowClient {
public:
    explicit TestHost(sim::SimPort& sim);

    WindowHandle mainWindowHandle() override { return window; }
    bool isMainWindowVisible() override { return port().isWindowVisible(window); }
    void setMainWindowVisible(bool visible) override;
    ScreenPageState updateRegionGeometry() override;
    Image& screenImage() override { return *screen; }
    Image& titleImage() override { return *title; }
    intptr_t handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

    WindowHandle window = 0;
    EffectContext* effect = nullptr;
    ScreenPageState page;
    int geometryUpdates = 0;
    std::vector<bool> visibilityCalls;
    int framesPainted = 0;
    std::vector<std::string> reports; // what a handler raised for the error box
    std::unique_ptr<Image> screen, title;
};

// How the simulated shell is laid out for a test; none at all unless `present`.
struct ShellSetup {
    bool present = true;
    sim::ShellLayout layout = sim::ShellLayout::Classic;
    sim::ShellLayout onRequest = sim::ShellLayout::Classic; // what the shell switches to when asked
    bool iconsShown = true;
    int systemVersion = 1000;
};

// A 1024 x 768 simulated desktop with a shell, a gradient wallpaper, two other programs' windows and
// the main window, and an effect context bound to it.
class EffectTest : public ::testing::Test {
protected:
    explicit EffectTest(const ShellSetup& setup = {});
    ~EffectTest() override;

    // Settings for a region with mirror source directly above it, as high as the region.
    static EffectSettings settingsFor(Rect region);
    // The same with the automatic wave on, moving fast enough to change the picture every frame.
    static EffectSettings autoWaveSettingsFor(Rect region);
    // Handles every message waiting now.
    void pump();
    // Pumps until the condition holds or a generous real-time limit passes.
    bool pumpUntil(const std::function<bool()>& condition);

    sim::SimPort sim;
    sim::SimPort::DesktopShell shell;
    std::vector<WindowHandle> others;
    TestHost host;
    EffectContext effect;
};

} // namespace orvo::effect::test
