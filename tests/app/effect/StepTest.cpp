/*
 * Calls the effect's steps and message handlers directly on the test thread, through a
 * RenderThreadContext built from the effect's plan, render and shared state, without a render
 * thread. applyWith applies settings, sets StepDelay to 0 and sets Running so the drop handlers
 * act; the destructor clears Running again. The tests cover the automatic phase wrap, how clicks
 * map to drops and cells, the drop slot in which a later drop is the one that reaches the wave,
 * the frame handover, painting only changed rows, cycle durations measured against the display
 * interval, and the row flags automatic renders leave.
 */
#include "EffectFixture.h"
#include "effect/StepParts.h"
#include "effect/StepRoutines.h"
#include "engine/water_surface.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace orvo::effect::test {

namespace {

const Rect kRegion{100, 120, 356, 312}; // grid 33 x 25

// Steps called directly on this thread, as the render thread would, with the handlers acting as if it
// ran.
class StepTest : public EffectTest {
protected:
    void applyWith(bool mouse, bool automatic) {
        EffectSettings s = settingsFor(kRegion);
        s.MouseLeft = s.MouseMove = mouse;
        s.MouseLeftPosition = 100;
        s.MouseMovePosition = 10;
        s.AutoRipple = automatic;
        s.SpeedPosition = 100;
        ApplyEffectSettings(effect, s);
        effect.Plan.StepDelay = 0;
        effect.Shared.Running = true; // lets the drop handlers act
    }
    ~StepTest() override { effect.Shared.Running = false; }

    // Built from the fixture's effect, so steps called through it change that effect's plan,
    // render state and shared state.
    RenderThreadContext thread{effect.Plan, effect.Render, effect.Shared};

    int16_t cell(int x, int y) {
        // waveCurrent is row-major with gridWidth cells to a row.
        return effect.Render.Water.buffers().waveCurrent[y * effect.Render.Water.gridWidth() + x];
    }
    bool waveAtRest() {
        const int16_t* w = effect.Render.Water.buffers().waveCurrent;
        return std::all_of(w, w + effect.Render.Water.cellCount(), [](int16_t v) { return v == 0; });
    }
};

} // namespace

TEST_F(StepTest, PhaseWrapsPast720ButKeeps720) {
    applyWith(false, true);
    struct Case {
        int phase, speed, expected;
    };
    // A phase that goes past 720 loses 720: 700 + 100 gives 80 and 720 + 1 gives 1, while 700 + 20
    // lands on exactly 720 and keeps it; speed 0 leaves 0.
    for (const Case k : {Case{700, 100, 80}, Case{700, 20, 720}, Case{0, 0, 0}, Case{720, 1, 1}}) {
        effect.Render.AutoPhase = k.phase;
        effect.Plan.AutoSpeed = k.speed;
        AutoWaveStep(thread);
        EXPECT_EQ(effect.Render.AutoPhase, k.expected) << k.phase << " + " << k.speed;
    }
}

TEST_F(StepTest, ClicksLeftOfTheRegionDropIntoCellZeroOrMinusOne) {
    applyWith(true, false);
    struct Case {
        int left;
        int dropX;
        bool reachesGrid;
    };
    for (const Case k : {Case{5, -5, true}, Case{9, -9, false}}) {
        // Buffers are cleared for each case, so waveAtRest reflects only this case's drop.
        ClearEffectBuffers(effect);
        HandleRippleMessage(effect, WM_RIPPLE_LBUTTON, static_cast<uintptr_t>(kRegion.left - k.left), 200);
        Drop drop;
        // peek reads the pending drop and leaves it in place; the mouse step takes it afterwards.
        ASSERT_TRUE(effect.Shared.Drop.peek(drop));
        EXPECT_EQ(drop.DropX, k.dropX);
        // DropY counts up from the region's bottom edge: 312 - 200 = 112; DropX counts from the
        // left edge and is negative left of it.
        EXPECT_EQ(drop.DropY, kRegion.bottom - 200);
        // With MouseLeftPosition at 100 the click's strength comes out as 2000.
        EXPECT_EQ(drop.DropStrength, 2000);
        MouseWaveStep(thread);
        EXPECT_FALSE(effect.Shared.Drop.DropPending());
        // A drop 5 pixels left of the region still disturbs the wave, one 9 pixels left does not.
        EXPECT_EQ(!waveAtRest(), k.reachesGrid) << k.left;
    }
}

TEST_F(StepTest, OnlyTheLaterOfTwoDropsReachesTheWave) {
    applyWith(true, false);
    const int early = 5 * 8 + 4, late = 25 * 8 + 4; // cells 5 and 25, row 12
    // Rows count up from the bottom in cells of 8 pixels, so bottom - 100 is the middle of row 12:
    // 12 * 8 + 4 = 100.
    const int y = kRegion.bottom - 12 * 8 - 4;
    HandleRippleMessage(effect, WM_RIPPLE_LBUTTON, kRegion.left + early, y);
    HandleRippleMessage(effect, WM_RIPPLE_MOUSEMOVE, kRegion.left + late, y);
    // One step sees only the move's drop, so the click's cell stays at 0.
    MouseWaveStep(thread);
    EXPECT_EQ(cell(5, 12), 0);
    EXPECT_NE(cell(25, 12), 0);
}

TEST_F(StepTest, DropsWaitForARunningEffectAndTheirOwnSwitch) {
    applyWith(true, false);
    HandleRippleMessage(effect, WM_RIPPLE_RBUTTON, 200, 200); // right button is off
    EXPECT_FALSE(effect.Shared.Drop.DropPending());
    // With Running false even an enabled left click posts nothing.
    effect.Shared.Running = false;
    HandleRippleMessage(effect, WM_RIPPLE_LBUTTON, 200, 200);
    EXPECT_FALSE(effect.Shared.Drop.DropPending());
}

TEST_F(StepTest, ADropTravelsWholeEvenFarOffTheRegion) {
    PendingDrop slot;
    // Each drop, whether far off the region or of strength 0, must come back field for field, and
    // a second take finds the slot empty.
    for (const Drop d : {Drop{-5, 7, 2000}, Drop{-8388607, 8388607, 0}, Drop{123456, -654321, 1980}}) {
        slot.post(d);
        Drop got;
        ASSERT_TRUE(slot.take(got));
        EXPECT_EQ(got.DropX, d.DropX);
        EXPECT_EQ(got.DropY, d.DropY);
        EXPECT_EQ(got.DropStrength, d.DropStrength);
        EXPECT_FALSE(slot.take(got));
    }
}

TEST_F(StepTest, RenderStepsHandTheFrameOverWhole) {
    for (bool automatic : {false, true}) {
        applyWith(!automatic, automatic);
        if (!automatic) {
            EXPECT_FALSE(effect.Shared.Frame.withFrame([](Bitmap&, uint8_t*) {}))
                << "nothing rendered since preparing";
        }
        effect.Plan.WaveStep(thread);
        effect.Plan.RenderStep(thread);
        // At rest the ripple is the snapshot itself.
        EXPECT_TRUE(effect.Shared.Frame.withFrame([&](Bitmap& frame, uint8_t*) {
            EXPECT_EQ(frame.pixel(7, 9), effect.Shared.Snapshot.current().pixel(7, 9));
        }));
    }
}

TEST_F(StepTest, TheDesktopGetsOnlyTheRowsAFrameChanges) {
    applyWith(true, false);
    effect.RenderThread = std::thread([] {}); // counts as running for the frame handler
    // Each call runs one wave and one render step and returns how many rows the frame message
    // painted on the simulated desktop.
    const auto paintedByNextFrame = [&] {
        effect.Plan.WaveStep(thread);
        effect.Plan.RenderStep(thread);
        const long before = sim.paintedRows();
        HandleRippleMessage(effect, WM_RIPPLE_FRAME, 0, 0);
        return sim.paintedRows() - before;
    };
    const long height = effect.Render.Water.height();
    EXPECT_EQ(paintedByNextFrame(), height) << "the first frame whole";
    EXPECT_EQ(paintedByNextFrame(), 0) << "still water";

    // The loop allows up to four frames for the drop's rings to reach the frame.
    HandleRippleMessage(effect, WM_RIPPLE_LBUTTON, kRegion.left + 120, kRegion.top + 90);
    long rows = 0;
    for (int i = 0; i < 4 && rows == 0; ++i) rows = paintedByNextFrame();
    EXPECT_GT(rows, 0) << "the drop's rings";
    // Still water around the rings is left out, so fewer than half the rows are painted.
    EXPECT_LT(rows, height / 2) << "but not the still water around them";
    // The empty thread is joined, so the test ends with no joinable thread.
    effect.RenderThread.join();
}

TEST_F(StepTest, AnAutomaticCycleStandsForTheStepsOfAFrameInterval) {
    applyWith(false, true);
    struct Case {
        int displayRate, delay;
        double cycleMs;
        int stepsInThreeCycles;
    };
    // No cycle shorter than the display's picture: at 60 a second a 4 ms step (Refresh 1) makes a cycle
    // of a picture, 16.666 ms, which stands for four steps and two thirds; the thirds add up.
    for (const Case k :
         {Case{60, 23, 23, 3}, Case{60, 4, 16.666, 12}, Case{60, 13, 16.666, 3}, Case{60, 103, 103, 3},
          Case{144, 4, 6.944, 5}, Case{144, 7, 7, 3}, Case{30, 23, 33.333, 4}}) {
        // In whole microseconds 60 a second gives 16666, read as 16.666 ms. cycleDuration is the
        // larger of the step delay and this interval: at 144 a second, 4 ms steps give 6.944 ms,
        // 1.736 steps a cycle and 5 whole steps over three cycles.
        effect.Plan.FrameInterval = std::chrono::microseconds(1'000'000 / k.displayRate);
        effect.Plan.StepDelay = k.delay;
        const std::string what = std::to_string(k.delay) + " ms steps at " + std::to_string(k.displayRate);
        EXPECT_DOUBLE_EQ(steps::cycleDuration(effect.Plan).count() / 1000.0, k.cycleMs) << what;
        effect.Render.AutoPhase = 0;
        // The carry is reset along with the phase, so each case starts without fractions left from
        // the one before.
        effect.Render.AutoStepCarry = {};
        effect.Plan.AutoSpeed = 7;
        for (int cycle = 0; cycle < 3; ++cycle) AutoWaveStep(thread);
        EXPECT_EQ(effect.Render.AutoPhase, 7 * k.stepsInThreeCycles) << what;
    }
    // The render step renders every time: the leaving out happened in the wave step.
    effect.Plan.StepDelay = 0;
    for (int render = 0; render < 3; ++render) {
        // generation counts frames handed over; each render must add exactly one.
        const uint64_t before = effect.Shared.Frame.generation();
        effect.Plan.WaveStep(thread);
        effect.Plan.RenderStep(thread);
        EXPECT_EQ(effect.Shared.Frame.generation(), before + 1);
    }
}

TEST_F(StepTest, AutomaticRendersAreWholeAndFlagEveryRowTheyChange) {
    for (int direction : {0, 1, 2, 3}) {
        EffectSettings s = settingsFor(kRegion);
        s.AutoRipple = true;
        s.SpeedPosition = 7;
        s.AmplitudePosition = 30;
        s.Direction = direction;
        ApplyEffectSettings(effect, s);
        effect.Plan.StepDelay = 0;
        std::vector<uint8_t> before;
        int changedRows = 0, flaggedRows = 0;
        for (int render = 0; render < 12; ++render) {
            effect.Plan.WaveStep(thread);
            effect.Plan.RenderStep(thread);
            effect.Shared.Frame.withFrame([&](Bitmap& frame, uint8_t* flags) {
                // Whatever the step left out, the frame is what a whole render gives.
                std::vector<uint8_t> whole(static_cast<size_t>(frame.stride()) * frame.height());
                // Directions 2 and 3 shift columns and 0 and 1 shift rows; either way the frame
                // must match, byte for byte, a full render from the same line and source pixels.
                if (direction >= 2)
                    water::renderShiftedColumns(effect.Plan.AutoLines.RenderLine, effect.Render.SourcePixels,
                                                whole.data(), frame.width(), frame.height());
                else
                    water::renderShiftedRows(effect.Plan.AutoLines.RenderLine, effect.Render.SourcePixels,
                                             whole.data(), frame.width(), frame.height());
                EXPECT_EQ(std::memcmp(whole.data(), frame.bits(), whole.size()), 0)
                    << "direction " << direction << " render " << render;
                // Rows are compared over width times 3 bytes, the 24-bit pixels without the
                // stride's padding.
                const size_t rowBytes = static_cast<size_t>(frame.width()) * 3;
                for (int y = 0; y < frame.height(); ++y) {
                    const bool changed = !before.empty() && std::memcmp(before.data() + y * rowBytes,
                                                                        frame.scanLine(y), rowBytes) != 0;
                    // Every row that differs from the previous render must carry a flag; the first
                    // render has no previous one, so no row of it counts as changed.
                    EXPECT_TRUE(!changed || flags[y])
                        << "direction " << direction << " render " << render << " row " << y;
                    changedRows += changed;
                    flaggedRows += flags[y] != kRowKept;
                    // Flags are reset to kRowKept once read, as rowsToPaint does, so each render's
                    // flags are its own.
                    flags[y] = kRowKept;
                }
                before.clear();
                // before keeps a packed copy of this frame's rows for the next comparison.
                for (int y = 0; y < frame.height(); ++y)
                    before.insert(before.end(), frame.scanLine(y), frame.scanLine(y) + rowBytes);
            });
        }
        EXPECT_GT(changedRows, 0) << "direction " << direction;
        // Light makes a row change with its neighbours' entries too, so the measure is the rows that really
        // changed: flags stay close to them, far from every row.
        if (direction < 2) {
            // For row directions the flags may exceed the real changes by less than half, and must
            // stay below 12 renders times every row of the region.
            EXPECT_LT(flaggedRows, changedRows * 3 / 2) << "a row line flags only moved rows";
            EXPECT_LT(flaggedRows, 12 * kRegion.height()) << "a row line flags only moved rows";
        }
    }
}

TEST_F(StepTest, TheFrameIntervalIsTheDisplaysPicture) {
    for (const int rate : {60, 75, 144, 0}) {
        sim.setDisplayRefreshRate(rate);
        applyWith(true, false);
        // A rate of 0 falls back to 60 a second, 16666 microseconds.
        EXPECT_EQ(effect.Plan.FrameInterval.count(), 1'000'000 / (rate > 0 ? rate : 60))
            << rate << " a second";
    }
}

TEST_F(StepTest, AMouseCycleIsItsTwoStepsButNeverShorterThanTheDisplaysPicture) {
    applyWith(true, false);
    struct Case {
        int stepDelay;
        long long cycleMicroseconds;
    };
    // The cycle is twice the step delay unless that is under the 16666 microsecond picture: 11 ms
    // gives 22000, 2 ms gives 4000 and is raised to 16666, and 51 ms gives 102000.
    for (const Case k : {Case{11, 22'000}, Case{2, 16'666}, Case{51, 102'000}}) {
        effect.Plan.FrameInterval = std::chrono::microseconds(1'000'000 / 60);
        effect.Plan.StepDelay = k.stepDelay;
        EXPECT_EQ(steps::cycleDuration(effect.Plan).count(), k.cycleMicroseconds)
            << k.stepDelay << " ms steps";
    }
}

} // namespace orvo::effect::test
