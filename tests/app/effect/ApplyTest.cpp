/*
 * Tests ApplyEffectSettings on the fixture's effect: which wave and render routines and delay it
 * picks, the strengths and automatic-wave values taken from track-bar positions, the line buffers
 * chosen for each direction, and when it asks the host to prepare and capture again.
 */
#include "EffectFixture.h"
#include "effect/StepRoutines.h"

namespace orvo::effect::test {

namespace {

// A region 256 x 192 in size.
const Rect kRegion{100, 120, 356, 312};

class ApplyTest : public EffectTest {
protected:
    void apply(const EffectSettings& s) { ApplyEffectSettings(effect, s); }
};

} // namespace

TEST_F(ApplyTest, StepPairAndDelayFollowTheEffectsSwitchedOn) {
    struct Case {
        bool mouse, automatic;
        int refresh;
        StepRoutine wave, render;
        int delay;
    };
    // Mouse and automatic together pick the mixed pair, each alone its own pair, neither no
    // routines. The expected delay is 2 or 51 with a mouse effect and 4 or 103 without, for
    // refresh 1 or 100.
    const Case cases[] = {
        {true, true, 1, MixedWaveStep, MixedRenderStep, 2},
        {true, false, 1, MouseWaveStep, MouseRenderStep, 2},
        {false, true, 1, AutoWaveStep, AutoRenderStep, 4},
        {false, false, 1, nullptr, nullptr, 4},
        {true, true, 100, MixedWaveStep, MixedRenderStep, 51},
        {true, false, 100, MouseWaveStep, MouseRenderStep, 51},
        {false, true, 100, AutoWaveStep, AutoRenderStep, 103},
        {false, false, 100, nullptr, nullptr, 103},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mouse " << k.mouse << " auto " << k.automatic << " refresh " << k.refresh);
        EffectSettings s = settingsFor(kRegion);
        s.MouseMove = k.mouse;
        s.AutoRipple = k.automatic;
        s.RefreshPosition = k.refresh;
        apply(s);
        EXPECT_EQ(effect.Plan.WaveStep, k.wave);
        EXPECT_EQ(effect.Plan.RenderStep, k.render);
        EXPECT_EQ(effect.Plan.StepDelay, k.delay);
    }
}

// Strength is 20 per position, 1, 50 and 100 giving 20, 1000 and 2000, for all three effects
// whichever one is switched on.
TEST_F(ApplyTest, AnyOfTheThreeMouseEffectsCountsAsAMouseEffect) {
    for (int which = 0; which < 3; ++which) {
        EffectSettings s = settingsFor(kRegion);
        s.MouseMove = which == 0;
        s.MouseLeft = which == 1;
        s.MouseRight = which == 2;
        s.MouseMovePosition = 1;
        s.MouseLeftPosition = 50;
        s.MouseRightPosition = 100;
        apply(s);
        EXPECT_TRUE(effect.Plan.MouseEffectsOn) << which;
        EXPECT_EQ(effect.Plan.MouseMoveStrength, 20);
        EXPECT_EQ(effect.Plan.MouseLeftStrength, 1000);
        EXPECT_EQ(effect.Plan.MouseRightStrength, 2000);
    }
}

TEST_F(ApplyTest, AutomaticWaveValuesComeFromTheTrackBars) {
    struct Case {
        int position;
        double perspective;
    };
    // Below 50 the factor is 0.5 + position / 100 (0 gives 0.5, 49 gives 0.99); from 50 on it is
    // position / 50 (51 gives 1.02, 100 gives 2.0).
    for (const Case k : {Case{0, 0.5}, Case{49, 0.99}, Case{50, 1.0}, Case{51, 1.02}, Case{100, 2.0}})
        EXPECT_DOUBLE_EQ(PerspectiveFactor(k.position), k.perspective) << k.position;

    EffectSettings s = settingsFor(kRegion);
    s.AutoRipple = true;
    s.FrequencyPosition = 0;
    s.AmplitudePosition = 37;
    s.SpeedPosition = 12;
    s.PerspectivePosition = 51;
    s.Direction = 2;
    apply(s);
    // A frequency position of 0 still gives frequency 1.
    EXPECT_EQ(effect.Plan.AutoFrequency, 1);
    EXPECT_EQ(effect.Plan.AutoAmplitude, 37);
    EXPECT_EQ(effect.Plan.AutoSpeed, 12);
    EXPECT_DOUBLE_EQ(effect.Plan.AutoPerspective, 1.02);
    EXPECT_EQ(effect.Plan.AutoDirection, 2);
    EXPECT_EQ(effect.Render.AutoPhase, 0);
}

TEST_F(ApplyTest, EachDirectionFillsItsOwnLine) {
    struct Case {
        int direction;
        bool columns;
        bool lineA;
    };
    // Directions 0 and 1 fill rows and 2 and 3 fill columns; 0 and 3 render from line A, 1 and 2
    // from line B, and -1 acts as 1.
    const Case cases[] = {
        {0, false, true}, {1, false, false}, {2, true, false}, {3, true, true}, {-1, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.direction);
        for (bool mouse : {false, true}) {
            EffectSettings s = settingsFor(kRegion);
            s.AutoRipple = true;
            s.MouseLeft = mouse;
            s.Direction = k.direction;
            apply(s);
            int16_t* column =
                k.lineA ? effect.Render.Lines.ColumnA.data() : effect.Render.Lines.ColumnB.data();
            int16_t* row = k.lineA ? effect.Render.Lines.RowA.data() : effect.Render.Lines.RowB.data();
            EXPECT_EQ(effect.Plan.AutoLines.FillA,
                      k.columns ? effect.Render.Lines.ColumnA.data() : effect.Render.Lines.RowA.data());
            EXPECT_EQ(effect.Plan.AutoLines.FillB,
                      k.columns ? effect.Render.Lines.ColumnB.data() : effect.Render.Lines.RowB.data());
            EXPECT_EQ(effect.Plan.AutoLines.Length,
                      k.columns ? effect.Render.Water.width() : effect.Render.Water.height());
            EXPECT_EQ(effect.Plan.AutoLines.Mixed.columns, column);
            EXPECT_EQ(effect.Plan.AutoLines.Mixed.rows, row);
            // The render line is checked only without a mouse effect.
            if (!mouse) {
                EXPECT_EQ(effect.Plan.AutoLines.RenderLine, k.columns ? column : row);
            }
        }
    }
}

// geometryUpdates counts the times the host prepares and captures again.
TEST_F(ApplyTest, OnlyARegionMirrorOrIconChangePreparesAndCapturesAgain) {
    EffectSettings s = settingsFor(kRegion);
    apply(s);
    const int captures = host.geometryUpdates;
    s.Optimization = 1;
    s.MouseLeft = true;
    s.AutoRipple = true;
    apply(s);
    EXPECT_EQ(host.geometryUpdates, captures);
    EXPECT_EQ(effect.Plan.EffectRegion, kRegion); // a mouse effect switched on keeps the unaligned region
    // Moving only the mirror's left edge must not capture again.
    s.MirrorSourceRect.left += 5;                 // only top and bottom count
    apply(s);
    EXPECT_EQ(host.geometryUpdates, captures);
    s.ReflectIcons = true;
    apply(s);
    EXPECT_EQ(host.geometryUpdates, captures + 1);
    s.RegionRect.right -= 1;
    apply(s);
    EXPECT_EQ(host.geometryUpdates, captures + 2);
}

} // namespace orvo::effect::test
