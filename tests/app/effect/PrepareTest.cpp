#include "EffectFixture.h"

namespace orvo::effect::test {

namespace {

struct RegionCase {
    const char* name;
    Rect region;
    bool mouse;
    bool succeeds;
    int gridWidth, gridHeight;
    Rect effectRegion;
};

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
        effect.MouseEffectsOn = k.mouse;
        const Rect& r = k.region;
        EXPECT_EQ(PrepareEffectBuffers(effect, r.left, r.top, r.width(), r.height()), k.succeeds);
        EXPECT_EQ(effect.PreparedRegion, r);
        EXPECT_EQ(effect.GridWidth, k.gridWidth);
        EXPECT_EQ(effect.GridHeight, k.gridHeight);
        EXPECT_EQ(effect.EffectRegion, k.effectRegion);
        EXPECT_EQ(effect.Prepared, k.succeeds);
        EXPECT_EQ(effect.WaveCurrent.empty(), !k.succeeds);
        if (!k.succeeds) continue;
        EXPECT_EQ(effect.FrameWidth, k.effectRegion.width());
        EXPECT_EQ(effect.FrameHeight, k.effectRegion.height());
        EXPECT_EQ(effect.WaveCurrent.size(), size_t(k.gridWidth) * k.gridHeight);
        EXPECT_EQ(effect.ColumnLineA.size(), size_t(effect.FrameWidth));
        EXPECT_EQ(effect.RowLineB.size(), size_t(effect.FrameHeight));
    }
}

TEST_F(EffectTest, OptimizationOverridesTheEnginesPixelMode) {
    struct Case {
        int optimization;
        int mode;
    };
    for (const Case k : {Case{1, 2}, Case{2, 1}}) {
        effect.Optimization = k.optimization;
        ASSERT_TRUE(PrepareEffectBuffers(effect, 0, 0, 64, 64));
        EXPECT_EQ(effect.PixelMode, k.mode);
        const size_t pixels = 64 * 64;
        EXPECT_EQ(effect.PixelMapA.size(), k.mode == 1 ? pixels : 0);
        EXPECT_EQ(effect.WideMapB.size(), k.mode == 2 ? pixels : 0);
    }
}

TEST_F(EffectTest, AFailedPreparationSwitchesTheEffectOffAndStartRepaints) {
    EffectSettings s = settingsFor({100, 100, 107, 300});
    s.MouseLeft = true;
    s.AutoRipple = true;
    ApplyEffectSettings(effect, s);
    EXPECT_FALSE(effect.MouseEffectsOn);
    EXPECT_FALSE(effect.AutoRippleOn);
    EXPECT_EQ(effect.WaveStep, nullptr);
    EXPECT_EQ(effect.RenderStep, nullptr);
    EXPECT_EQ(effect.StepDelay, s.RefreshPosition + 3); // not halved
    EXPECT_EQ(host.geometryUpdates, 0);                 // no capture
    const int invalidations = sim.screenInvalidations();
    StartEffect(effect);
    EXPECT_FALSE(effect.RenderThread.joinable());
    EXPECT_EQ(sim.screenInvalidations(), invalidations + 1);

    // The same region again prepares again rather than run on buffers that are gone.
    ApplyEffectSettings(effect, s);
    EXPECT_FALSE(effect.MouseEffectsOn);
    EXPECT_EQ(effect.WaveStep, nullptr);
}

} // namespace orvo::effect::test
