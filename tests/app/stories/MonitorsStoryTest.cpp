/*
 * Checks the effect on a two-monitor desktop where the second monitor sits left of the primary and
 * starts above it. The effect region and the preview must follow the monitor layout: on a missing
 * monitor the region runs on the primary, and the stored edges and the file stay unchanged. Each
 * test gets both monitors from the constructor, and ripplesIn detects visible water by comparing
 * the composed screen with the wallpaper.
 */
#include "StoryFixture.h"

using namespace orvo;

namespace {

const Rect kPrimary{0, 0, 1024, 768};
// It spans x -800..0 and y -100..500, so the desktop's top-left corner is (-800, -100).
const Rect kLeft{-800, -100, 0, 500}; // left of the primary, its top above the primary's
// The region lies 100 pixels inside the left monitor on each side.
const Rect kRegionOnTheLeft{-700, 100, -100, 400};

class MonitorsStory : public orvo::stories::Story {
protected:
    // The layout is set here so it is in place before any test calls start().
    MonitorsStory() {
        sim.setMonitors({sim::SimPort::monitorAt(kPrimary, true), sim::SimPort::monitorAt(kLeft)});
    }

    void startOnTheLeft() {
        // Puts the region on the left monitor, with mirroring off and the ripple enabled.
        sim.putFile(stories::kOptionFile, "[Screen]\r\nLeft=-700\r\nRight=-100\r\nTop=100\r\nBottom=400\r\n"
                                          "Mirror=0\r\n[Duzada]\r\nEnabled=1\r\nAmplitude=40\r\n");
        start();
    }

    // The water shows somewhere in the rectangle: the desktop there is no longer the wallpaper.
    bool ripplesIn(const Rect& r) {
        // The wallpaper is read once; each poll compares a freshly composed screen with it.
        const std::vector<uint32_t> wall = sim.wallpaper();
        return waitFor([&] {
            const std::vector<uint32_t> seen = sim.composeScreen();
            const Rect d = sim.desktopRect();
            // Samples every fourth pixel in each direction until one differs from the wallpaper.
            for (int y = r.top; y < r.bottom; y += 4)
                for (int x = r.left; x < r.right; x += 4) {
                    // The offset is counted from the desktop's top-left, not from (0, 0): (-700,
                    // 100) on the (-800, -100) desktop is row 200, column 100.
                    const size_t i = static_cast<size_t>(y - d.top) * d.width() + (x - d.left);
                    if (seen[i] != wall[i]) return true;
                }
            return false;
        });
    }
};

} // namespace

TEST_F(MonitorsStory, ARegionLeftOfAndAboveThePrimaryRipplesThere) {
    startOnTheLeft();
    EXPECT_EQ(form->skSpinEdit_Left->value(), -700);
    EXPECT_EQ(form->Effect().Plan.EffectRegion, kRegionOnTheLeft);
    EXPECT_TRUE(ripplesIn({-700, 100, -600, 200}));
    // The preview spans both monitors, 1824 pixels in 192: the region starts 100 pixels in.
    EXPECT_EQ(form->Effect().Desktop.PreviewArea, (Rect{-800, -100, 1024, 768}));
    // 100 * 192 / 1824 = 19200 / 1824, which integer division makes 10.
    EXPECT_EQ(form->Geometry.previewRegionRect.left, 100 * 192 / 1824);
}

TEST_F(MonitorsStory, UnpluggedWhileRunningTheRegionRunsOnThePrimaryAndTheFileKeepsItsValues) {
    startOnTheLeft();
    const std::string saved = optionText();
    // Without the left monitor, the region moves 700 pixels right to 0..600 at the same height,
    // while the edit and the file keep -700.
    sim.setMonitors({sim::SimPort::monitorAt(kPrimary, true)});
    app->processMessages();
    EXPECT_EQ(form->Effect().Plan.EffectRegion, kRegionOnTheLeft.translated(700, 0));
    EXPECT_TRUE(effectRunning());
    EXPECT_TRUE(ripplesIn({0, 100, 100, 200}));
    EXPECT_EQ(form->Effect().Desktop.PreviewArea, kPrimary);
    EXPECT_EQ(optionText(), saved);
    EXPECT_EQ(form->skSpinEdit_Left->value(), -700);

    // Plugged in again, the region is back where the user put it.
    sim.setMonitors({sim::SimPort::monitorAt(kPrimary, true), sim::SimPort::monitorAt(kLeft)});
    app->processMessages();
    EXPECT_EQ(form->Effect().Plan.EffectRegion, kRegionOnTheLeft);
    EXPECT_TRUE(ripplesIn({-700, 100, -600, 200}));
}

// Even with two monitors, a start without an option file takes its default region from the primary
// alone.
TEST_F(MonitorsStory, TheFirstStartTakesTheBottomThirdOfThePrimary) {
    start();
    ASSERT_TRUE(form->skCheckBox_Mirror->checked());
    EXPECT_EQ(form->Geometry.regionRect, (Rect{0, 512, 1024, 768}));
}

TEST_F(MonitorsStory, StartedWhileTheRegionsMonitorIsUnpluggedItRunsOnTheNearestAndKeepsItsEdges) {
    // The left monitor is missing from the start, not removed while running.
    sim.setMonitors({sim::SimPort::monitorAt(kPrimary, true)});
    startOnTheLeft();
    EXPECT_EQ(form->skSpinEdit_Left->value(), -700);
    EXPECT_EQ(form->skSpinEdit_Right->value(), -100);
    EXPECT_EQ(form->Effect().Plan.EffectRegion, kRegionOnTheLeft.translated(700, 0));
    EXPECT_TRUE(ripplesIn({0, 100, 100, 200}));
}
