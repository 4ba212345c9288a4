/*
 * Builds the simulated desktop for the effect tests, along with the host through which the effect
 * reaches the main window. TestHost creates a window in the simulator and passes its messages to
 * the effect, counting frames and recording visibility requests and raised errors. EffectTest
 * connects the port and sets up the shell, the position-coded wallpaper and two foreign windows;
 * on teardown it stops and releases the effect. pump and pumpUntil drive the simulator's message
 * queue from the test thread.
 */
#include "EffectFixture.h"

#include "framework/Exception.h"

#include <chrono>
#include <thread>

namespace orvo::effect::test {

TestHost::TestHost(sim::SimPort& sim)
    : screen(std::make_unique<Image>(nullptr))
    , title(std::make_unique<Image>(nullptr)) {
    // The screen image is 192 by 144, the size the previews are drawn at.
    screen->setBounds(0, 0, 192, 144);
    title->setBounds(11, 32, 560, 64);
    WindowOptions options;
    options.className = "TMainForm";
    options.title = "Orvo Duzada";
    options.bounds = {300, 200, 900, 600};
    // The window is created with this host as its client, so its messages arrive at handleMessage.
    window = sim.createWindow(options, this);
    sim.showWindow(window, ShowMode::Show);
}

void TestHost::setMainWindowVisible(bool visible) {
    // Records each request in order, true for show and false for hide, before the port carries it
    // out.
    visibilityCalls.push_back(visible);
    port().showWindow(window, visible ? ShowMode::ShowNoActivate : ShowMode::Hide);
}

ScreenPageState TestHost::updateRegionGeometry() {
    // Each call is counted; the tests treat the count as the number of captures.
    ++geometryUpdates;
    return page;
}

intptr_t TestHost::handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    // A frame counts only while the render thread is joinable, so frame messages handled after a
    // stop are not counted.
    if (message == WM_RIPPLE_FRAME && effect && effect->RenderThread.joinable()) ++framesPainted;
    // As the main window's message handling does: a raised error goes to the error box.
    try {
        if (effect) HandleRippleMessage(*effect, message, wParam, lParam);
    } catch (const Exception& e) {
        reports.push_back(e.what());
    }
    return 0;
}

// The comma expression sets the port before host is built, because TestHost's constructor creates
// its window through the simulator; members are initialized in declaration order: sim, shell,
// others, host, effect.
EffectTest::EffectTest(const ShellSetup& setup)
    : host((setPort(&sim), sim))
    , effect(&host) {
    // The host needs the context to forward window messages to it.
    host.effect = &effect;
    sim.setSystemVersion(setup.systemVersion);
    if (setup.present) {
        shell = sim.addDesktopShell(setup.layout, setup.onRequest);
        sim.setDesktopIconsShown(setup.iconsShown);
    }
    // Each wallpaper pixel gets wallpaperAt's colour for its own position.
    std::vector<uint32_t>& wallpaper = sim.wallpaper();
    for (int y = 0; y < sim.screenHeight(); ++y)
        for (int x = 0; x < sim.screenWidth(); ++x)
            wallpaper[static_cast<size_t>(y) * sim.screenWidth() + x] = wallpaperAt(x, y);
    // The foreign windows span 50,50 to 400,300 and 500,300 to 1000,700.
    others.push_back(sim.addForeignWindow("Notepad", "Untitled", {50, 50, 400, 300}));
    others.push_back(sim.addForeignWindow("CabinetWClass", "Files", {500, 300, 1000, 700}));
    setPort(&sim);
}

EffectTest::~EffectTest() {
    // The effect is stopped before it is released, and the port is detached last.
    StopEffect(effect, true);
    ReleaseEffect(effect);
    setPort(nullptr);
}

EffectSettings EffectTest::settingsFor(Rect region) {
    EffectSettings s;
    s.RegionRect = region;
    // For region 100,400 to 356,528 (height 128), the mirror source is 100,272 to 356,400.
    s.MirrorSourceRect = {region.left, region.top - region.height(), region.right, region.top};
    return s;
}

EffectSettings EffectTest::autoWaveSettingsFor(Rect region) {
    EffectSettings s = settingsFor(region);
    s.AutoRipple = true;
    s.AmplitudePosition = 60;
    s.SpeedPosition = 10;
    s.FrequencyPosition = 20;
    s.Direction = 0;
    s.RefreshPosition = 1;
    return s;
}

void EffectTest::pump() {
    // Bounded, so a render thread posting without pause cannot keep this loop from returning.
    Message m;
    // Handles at most 1000 messages per call.
    for (int i = 0; i < 1000 && sim.peekMessage(m); ++i) sim.dispatchMessage(m);
}

bool EffectTest::pumpUntil(const std::function<bool()>& condition) {
    // The limit is measured in wall-clock time, and the 2 ms sleep between pumps lets the render
    // thread post more frames.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
        pump();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

} // namespace orvo::effect::test
