/*
 * Runs the automatic wave on desktops arranged in each shell layout the simulator offers. It
 * compares composed screens to check that the water appears only on the uncovered part of the
 * region and on the expected shell window, leaving icons and other windows intact. Each fixture
 * paints two icon blocks and then records the composed screen in before. ripplesFor pumps messages
 * until enough frames are painted and a sampled pixel differs from that baseline, and
 * changedElsewhere counts differences wherever water may not be. The parameterized suite covers
 * fixed layouts, while LayoutChangeTest starts from a classic shell that switches to Worker when
 * asked.
 */
#include "EffectFixture.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace orvo::effect::test {

namespace {

constexpr uint32_t kIcon = 0x00FF7F;
// The main window's left edge at x 300 and the second program's window from x 500 both cross this
// region.
const Rect kRegion{104, 400, 904, 700};
const Rect kIconInRegion{150, 450, 170, 470}; // where no window covers the region
const Rect kIconOutside{10, 10, 30, 30};      // left of every window
const Rect kUncovered{104, 400, 300, 700};    // the part of the region no window lies over

// Which shell window the effect should paint on, or Screen when no shell is present.
enum class PaintsOn { IconView, Desktop, WallpaperLayer, Screen };

// One parameter: the shell setup, the layout the effect should detect, and the window it should
// paint on.
struct LayoutCase {
    const char* name;
    ShellSetup setup;
    ShellLayout found;
    PaintsOn paintsOn;
};

using sim::ShellLayout::Classic;
using sim::ShellLayout::ProgmanWorker;
using sim::ShellLayout::Worker;

// Entries read ShellSetup{present, layout, onRequest, iconsShown, systemVersion}, where onRequest
// is the layout the shell adopts when asked; a Classic shell with Worker onRequest therefore
// checks that the effect asks for a layer.
const LayoutCase kLayouts[] = {
    {"Windows7Classic", {true, Classic, Classic, true, 601}, ShellLayout::Classic, PaintsOn::IconView},
    {"Windows10AskedForALayer",
     {true, Classic, Worker, true, 1000},
     ShellLayout::Worker,
     PaintsOn::WallpaperLayer},
    {"Windows11AskedForALayer",
     {true, Classic, ProgmanWorker, true, 1000},
     ShellLayout::ProgmanWorker,
     PaintsOn::WallpaperLayer},
    {"WorkerAlready", {true, Worker, Worker, true, 1000}, ShellLayout::Worker, PaintsOn::WallpaperLayer},
    {"ClassicIconsHidden", {true, Classic, Classic, false, 601}, ShellLayout::Classic, PaintsOn::Desktop},
    {"WorkerIconsHidden", {true, Worker, Worker, false, 1000}, ShellLayout::Worker, PaintsOn::WallpaperLayer},
    {"ProgmanWorkerIconsHidden",
     {true, ProgmanWorker, ProgmanWorker, false, 1000},
     ShellLayout::ProgmanWorker,
     PaintsOn::WallpaperLayer},
    {"NoShell", {false}, ShellLayout::NoShell, PaintsOn::Screen},
};

// The effect running with the automatic wave on a desktop laid out by the shell's various versions.
class DesktopLayersTest : public EffectTest {
protected:
    // Icons go into the simulated icon layer before the baseline is taken, so before already shows
    // them wherever the shell displays icons.
    explicit DesktopLayersTest(const ShellSetup& setup = {})
        : EffectTest(setup) {
        for (const Rect& icon : {kIconInRegion, kIconOutside})
            for (int y = icon.top; y < icon.bottom; ++y)
                for (int x = icon.left; x < icon.right; ++x)
                    sim.desktopIcons()[static_cast<size_t>(y) * sim.screenWidth() + x] = kIcon;
        before = sim.composeScreen();
    }

    void start() {
        // The automatic wave changes the picture every frame, so the ripples show within a few
        // frames.
        ApplyEffectSettings(effect, autoWaveSettingsFor(kRegion));
        ASSERT_TRUE(effect.Plan.Prepared);
        StartEffect(effect);
    }

    uint32_t seenAt(const std::vector<uint32_t>& screen, int x, int y) {
        return screen[static_cast<size_t>(y) * sim.screenWidth() + x];
    }

    // The water shows in the region's uncovered part, `frames` more frames from now.
    bool ripplesFor(int frames) {
        // The frame target is absolute: with 3 frames painted and frames = 10, the condition waits
        // for 13.
        const int until = host.framesPainted + frames;
        return pumpUntil([&] {
            // Composing the screen is skipped until enough frames have been painted.
            if (host.framesPainted < until) return false;
            const std::vector<uint32_t> seen = sim.composeScreen();
            // Only every third pixel of the uncovered strip is sampled, and the icon inside it is
            // left out, so only wallpaper pixels count as water.
            for (int y = kUncovered.top; y < kUncovered.bottom; y += 3)
                for (int x = kUncovered.left; x < kUncovered.right; x += 3)
                    if (!kIconInRegion.contains({x, y}) && seenAt(seen, x, y) != seenAt(before, x, y))
                        return true;
            return false;
        });
    }

    // Pixels that changed where no water may be: outside the region, or on a window over it.
    int changedElsewhere() {
        // Window bounds are read at call time, so the current windows are the ones that count.
        std::vector<Rect> windows;
        for (WindowHandle w : others) windows.push_back(sim.windowBounds(w));
        windows.push_back(sim.windowBounds(host.window));
        const std::vector<uint32_t> seen = sim.composeScreen();
        int changed = 0;
        for (int y = 0; y < sim.screenHeight(); ++y)
            for (int x = 0; x < sim.screenWidth(); ++x) {
                // A pixel may hold water only inside the region and outside every window
                // rectangle, the main window's included.
                const bool water = kRegion.contains({x, y}) &&
                                   std::none_of(windows.begin(), windows.end(), [&](const Rect& r) {
                                       return r.contains({x, y});
                                   });
                if (!water && seenAt(seen, x, y) != seenAt(before, x, y)) ++changed;
            }
        return changed;
    }

    // True only if every pixel of the rectangle shows the icon colour.
    bool iconDrawn(const Rect& icon) {
        const std::vector<uint32_t> seen = sim.composeScreen();
        for (int y = icon.top; y < icon.bottom; ++y)
            for (int x = icon.left; x < icon.right; ++x)
                if (seenAt(seen, x, y) != kIcon) return false;
        return true;
    }

    WindowHandle expectedSurface(PaintsOn where) {
        // The shell's windows are read on each call because a restart replaces them; Screen maps
        // to handle 0.
        const sim::SimPort::DesktopShell& now = sim.desktopShell();
        switch (where) {
        case PaintsOn::IconView:
            return now.iconView;
        case PaintsOn::Desktop:
            return now.desktop;
        case PaintsOn::WallpaperLayer:
            return now.wallpaperLayer;
        case PaintsOn::Screen:
            break;
        }
        return 0;
    }

    std::vector<uint32_t> before;
};

class EveryLayoutTest : public DesktopLayersTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // Each parameter builds its own shell through the base constructor.
    EveryLayoutTest()
        : DesktopLayersTest(GetParam().setup) {}
};

} // namespace

TEST_P(EveryLayoutTest, TheWaterShowsUnderEveryWindowAndOnlyInTheRegion) {
    const LayoutCase& layout = GetParam();
    start();
    // Fails the test if the water does not show within 10 frames.
    ASSERT_TRUE(ripplesFor(10));
    EXPECT_EQ(effect.Desktop.Surface.Layers.Layout, layout.found);
    EXPECT_EQ(effect.Desktop.Surface.Paint.Window, expectedSurface(layout.paintsOn));
    EXPECT_EQ(changedElsewhere(), 0);
    // Checks that no paint went to a window that no longer exists.
    EXPECT_EQ(sim.paintsOnMissingWindows(), 0);
    // Icons outside the region show only when a shell exists and displays them.
    const bool shellShowsIcons = layout.setup.present && layout.setup.iconsShown;
    EXPECT_EQ(iconDrawn(kIconOutside), shellShowsIcons);
    // Painted behind them, the real icons stay over the water; painted on the classic icon view, the
    // water covers them until the view repaints.
    EXPECT_EQ(iconDrawn(kIconInRegion), shellShowsIcons && layout.paintsOn == PaintsOn::WallpaperLayer);
    // A layer that prints itself is read without hiding anyone.
    if (layout.paintsOn == PaintsOn::WallpaperLayer) {
        EXPECT_TRUE(host.visibilityCalls.empty());
    }
}

// Each test instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

class LayoutChangeTest : public DesktopLayersTest {
protected:
    // The shell starts Classic and switches to Worker when asked; the system version is 1000.
    LayoutChangeTest()
        : DesktopLayersTest({true, Classic, Worker, true, 1000}) {}
};

TEST_F(LayoutChangeTest, AnotherProgramsRequestMovesTheWaterBehindTheIcons) {
    sim.setSystemVersion(601); // so the program itself does not ask
    start();
    ASSERT_TRUE(ripplesFor(5));
    // Without a request for a layer, the classic layout has the effect paint on the icon view.
    ASSERT_EQ(effect.Desktop.Surface.Paint.Window, shell.iconView);
    // The switch happens outside the effect, so only its periodic look at the shell's windows can
    // notice it.
    sim.switchShellLayout(Worker);
    sim.advance(1100); // the program looks at the shell's windows again now and then
    ASSERT_TRUE(ripplesFor(5));
    EXPECT_EQ(effect.Desktop.Surface.Paint.Window, sim.desktopShell().wallpaperLayer);
    EXPECT_TRUE(iconDrawn(kIconInRegion));
    EXPECT_EQ(changedElsewhere(), 0);
}

TEST_F(LayoutChangeTest, ARestartedShellGetsTheWaterBackThroughItsNewWindowsOnly) {
    start();
    ASSERT_TRUE(ripplesFor(5));
    // Keeps the first shell's layer handle to compare with after the restart.
    const WindowHandle oldLayer = effect.Desktop.Surface.Paint.Window;
    ASSERT_EQ(oldLayer, sim.desktopShell().wallpaperLayer);
    sim.restartShell();
    // The restart changes the screen, so a new baseline keeps ripplesFor and changedElsewhere from
    // counting that change as water.
    before = sim.composeScreen();
    ASSERT_TRUE(ripplesFor(5));
    EXPECT_EQ(sim.paintsOnMissingWindows(), 0);
    // The new shell is asked for a layer of its own too.
    EXPECT_EQ(sim.shellLayout(), Worker);
    EXPECT_EQ(effect.Desktop.Surface.Paint.Window, sim.desktopShell().wallpaperLayer);
    EXPECT_NE(sim.desktopShell().wallpaperLayer, oldLayer);
    EXPECT_TRUE(iconDrawn(kIconInRegion));
    EXPECT_EQ(changedElsewhere(), 0);
}

// Asking for icons in the snapshot must not leave the shell's hidden icons visible.
TEST_F(LayoutChangeTest, HiddenIconsStayHiddenAfterACapture) {
    sim.setDesktopIconsShown(false);
    sim.setPrintRefused(true); // the capture hides every window and shows the icons' windows again
    EffectSettings s = settingsFor(kRegion);
    s.ReflectIcons = true;
    ApplyEffectSettings(effect, s);
    // The refused print made the capture hide windows, the main window among them.
    EXPECT_FALSE(host.visibilityCalls.empty());
    EXPECT_FALSE(sim.window(sim.desktopShell().viewHost)->visible);
    EXPECT_FALSE(iconDrawn(kIconOutside));
}

TEST_F(LayoutChangeTest, AShellThatStoppedAnsweringIsNotWaitedFor) {
    // When the shell stops answering, preparation still succeeds, the layout found stays Classic
    // as the shell started, and no wait lands on the stopped window.
    sim.stopServing(shell.desktop);
    ApplyEffectSettings(effect, settingsFor(kRegion));
    EXPECT_TRUE(effect.Plan.Prepared);
    EXPECT_EQ(effect.Desktop.Surface.Layers.Layout, ShellLayout::Classic);
    EXPECT_EQ(sim.waitsOnStoppedWindows(), 0);
}

TEST_F(LayoutChangeTest, PrintedLayersGiveTheSnapshotWithAndWithoutIcons) {
    // Four captures run on one fixture: print allowed or refused, combined with icons reflected or
    // not.
    for (bool refused : {false, true}) {
        sim.setPrintRefused(refused);
        for (bool reflect : {false, true}) {
            // Cleared before each capture, so the check below sees only this capture's calls.
            host.visibilityCalls.clear();
            EffectSettings s = settingsFor(kRegion);
            s.ReflectIcons = reflect;
            ApplyEffectSettings(effect, s);
            ASSERT_TRUE(effect.Plan.Prepared);
            const Bitmap& shot = effect.Shared.Snapshot.current();
            // Icon corner 150,450 minus region corner 104,400 gives snapshot pixel 46,50.
            const int x = kIconInRegion.left - kRegion.left, y = kIconInRegion.top - kRegion.top;
            EXPECT_EQ(shot.pixel(x, y),
                      asColor(reflect ? kIcon : wallpaperAt(kIconInRegion.left, kIconInRegion.top)))
                << "refused " << refused << ", reflect " << reflect;
            // Only a shell that does not print itself makes the capture hide the windows.
            EXPECT_EQ(host.visibilityCalls.empty(), !refused) << reflect;
            EXPECT_TRUE(effect.Desktop.HiddenWindows.empty());
        }
    }
}

} // namespace orvo::effect::test
