/*
 * Checks PrepareEffectBuffers and ApplyEffectSettings on the plain fixture. It covers how a region
 * becomes the effect region and a grid of water cells, and which pixel buffers an optimization
 * level selects. It also checks what a failed preparation switches off and how StartEffect then
 * behaves.
 */
#include "EffectFixture.h"

namespace orvo::effect::test {

namespace {

// One region, whether a mouse effect is on, whether preparation should succeed, the expected grid,
// and the region the effect actually uses.
struct RegionCase {
    const char* name;
    Rect region;
    bool mouse;
    bool succeeds;
    int gridWidth, gridHeight;
    Rect effectRegion;
};

// With a mouse effect the region is trimmed: 1001 by 501 at 10,20 becomes 1000 by 496 at 10,22,
// and a width of 7 at x 100 trims to nothing at 103, so preparation fails; without one the region
// is kept as given, and only the zero width fails.
const RegionCase kRegionCases[] = {
    {"1001x501 with a mouse effect", {10, 20, 1011, 521}, true, true, 126, 63, {10, 22, 1010, 518}},
    {"1001x501 without", {10, 20, 1011, 521}, false, true, 126, 63, {10, 20, 1011, 521}},
    {"7 wide with a mouse effect", {100, 100, 107, 300}, true, false, 1, 26, {103, 100, 103, 300}},
    {"1x1 without", {5, 5, 6, 6}, false, true, 1, 1, {5, 5, 6, 6}},
    {"empty", {5, 5, 5, 6}, false, false, 1, 1, {5, 5, 5, 6}},
};

} // namespace

TEST_F(EffectTest, PreparationAlignsTheRegionToWholeCellsOnlyWithAMouseEffect) {
    for (const RegionCase& k : kRegionCases) {
        SCOPED_TRACE(k.name);
        effect.Plan.MouseEffectsOn = k.mouse;
        const Rect& r = k.region;
        // The arguments are left, top, width and height; the prepared region is recorded even when
        // preparation fails.
        EXPECT_EQ(PrepareEffectBuffers(effect, r.left, r.top, r.width(), r.height()), k.succeeds);
        EXPECT_EQ(effect.Plan.PreparedRegion, r);
        EXPECT_EQ(effect.Plan.EffectRegion, k.effectRegion);
        EXPECT_EQ(effect.Plan.Prepared, k.succeeds);
        // The water buffers exist only after a successful preparation.
        EXPECT_EQ(effect.Render.Water.empty(), !k.succeeds);
        if (!k.succeeds) continue;
        EXPECT_EQ(effect.Render.Water.gridWidth(), k.gridWidth);
        EXPECT_EQ(effect.Render.Water.gridHeight(), k.gridHeight);
        EXPECT_EQ(effect.Render.Water.width(), k.effectRegion.width());
        EXPECT_EQ(effect.Render.Water.height(), k.effectRegion.height());
        EXPECT_EQ(effect.Render.Water.cellCount(), size_t(k.gridWidth) * k.gridHeight);
        // Each line buffer holds one entry per pixel column or per pixel row of the water.
        EXPECT_EQ(effect.Render.Lines.ColumnA.size(), size_t(effect.Render.Water.width()));
        EXPECT_EQ(effect.Render.Lines.RowB.size(), size_t(effect.Render.Water.height()));
    }
}

TEST_F(EffectTest, OptimizationOverridesTheEnginesPixelMode) {
    struct Case {
        int optimization;
        int mode;
    };
    // Optimization 1 selects pixel mode 2, and optimization 2 selects mode 1.
    for (const Case k : {Case{1, 2}, Case{2, 1}}) {
        effect.Plan.Optimization = k.optimization;
        ASSERT_TRUE(PrepareEffectBuffers(effect, 0, 0, 64, 64));
        EXPECT_EQ(effect.Plan.PixelMode, k.mode);
        // Only the map belonging to the chosen mode is allocated.
        EXPECT_EQ(effect.Render.Water.buffers().pixelMapA != nullptr, k.mode == 1);
        EXPECT_EQ(effect.Render.Water.buffers().wideMapB != nullptr, k.mode == 2);
    }
}

TEST_F(EffectTest, AFailedPreparationSwitchesTheEffectOffAndStartRepaints) {
    // This 7 pixel wide region fails with a mouse effect, as in the 7 wide case above.
    EffectSettings s = settingsFor({100, 100, 107, 300});
    s.MouseLeft = true;
    s.AutoRipple = true;
    ApplyEffectSettings(effect, s);
    EXPECT_FALSE(effect.Plan.MouseEffectsOn);
    EXPECT_FALSE(effect.Plan.AutoRippleOn);
    EXPECT_EQ(effect.Plan.WaveStep, nullptr);
    EXPECT_EQ(effect.Plan.RenderStep, nullptr);
    EXPECT_EQ(effect.Plan.StepDelay, s.RefreshPosition + 3); // not halved
    EXPECT_EQ(host.geometryUpdates, 0);                      // no capture
    const int invalidations = sim.screenInvalidations();
    // Starting after a failed preparation runs no render thread and invalidates the screen exactly
    // once.
    StartEffect(effect);
    EXPECT_FALSE(effect.RenderThread.joinable());
    EXPECT_EQ(sim.screenInvalidations(), invalidations + 1);

    // The same region again prepares again rather than run on buffers that are gone.
    ApplyEffectSettings(effect, s);
    // The second, failed preparation also leaves the mouse effect off and no wave step set.
    EXPECT_FALSE(effect.Plan.MouseEffectsOn);
    EXPECT_EQ(effect.Plan.WaveStep, nullptr);
}

} // namespace orvo::effect::test
