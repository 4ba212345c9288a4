/*
 * Turns the pages' settings into the effect plan, then makes the plan usable. ApplyEffectSettings
 * stops a running render thread and copies strengths, auto-ripple values and delays into the plan.
 * When needsCapture finds the prepared state out of date, it prepares the buffers and recaptures
 * the desktop. ChooseStepPair then picks the wave and render steps. MouseEffectsOn must be set
 * before preparation, which aligns the region by it, and the step pair comes last because its
 * automatic lines point into the buffers preparation allocates.
 */
#include "ApplySettings.h"

#include "DesktopCapture.h"
#include "EffectBuffers.h"
#include "RunControl.h"
#include "StepRoutines.h"

namespace orvo::effect {

namespace {

// Each track bar position adds 20 to a mouse strength: position 5 gives 100.
constexpr int kStrengthPerPosition = 20;
// Used when the port reports a rate of 0 or less, giving a frame interval of 16666 microseconds.
constexpr int kUsualDisplayRate = 60;

// Only the top and bottom of the mirror band are compared; a change of its left or right alone
// does not recapture.
bool needsCapture(const EffectContext& c, const EffectSettings& s) {
    const EffectPlan& plan = c.Plan;
    const DesktopState& desktop = c.Desktop;
    return !plan.Prepared || s.Mirror != desktop.AppliedMirror || s.ReflectIcons != desktop.AppliedIcons ||
           s.RegionRect != plan.PreparedRegion ||
           (s.Mirror && (s.MirrorSourceRect.top != desktop.CapturedSourceRect.top ||
                         s.MirrorSourceRect.bottom != desktop.CapturedSourceRect.bottom));
}

AutoLineChoice chooseAutoLines(const EffectPlan& plan, WaveLineBuffers& lines) {
    AutoLineChoice choice;
    // Directions 2 and 3 run along columns, so the line is as long as the region is wide; -1 and
    // all others run along rows.
    const bool horizontal = plan.AutoDirection == 2 || plan.AutoDirection == 3;
    choice.FillA = horizontal ? lines.ColumnA.data() : lines.RowA.data();
    choice.FillB = horizontal ? lines.ColumnB.data() : lines.RowB.data();
    choice.Length = static_cast<int32_t>(horizontal ? lines.ColumnA.size() : lines.RowA.size());
    // Direction 0 fills row line A, 3 column line A; 2, 1 and none the B lines.
    const bool lineA = plan.AutoDirection == 0 || plan.AutoDirection == 3;
    choice.Mixed.columns = lineA ? lines.ColumnA.data() : lines.ColumnB.data();
    choice.Mixed.rows = lineA ? lines.RowA.data() : lines.RowB.data();
    // Only the automatic-only pair sets RenderLine here, so ChooseStepPair must assign WaveStep
    // before calling this.
    if (plan.WaveStep == AutoWaveStep)
        choice.RenderLine = horizontal ? choice.Mixed.columns : choice.Mixed.rows;
    return choice;
}

} // namespace

// Above 50 it rises by 0.02 a position, below 50 it falls by 0.01: 75 gives 1.5, 20 gives 0.7.
double PerspectiveFactor(int position) {
    if (position > 50) return 1.0 + (position - 50) * 0.02;
    if (position < 50) return 0.5 + position * 0.01;
    return 1.0;
}

void ChooseStepPair(EffectContext& c) {
    EffectPlan& plan = c.Plan;
    // Mixed wins when both are on; neither leaves both steps null.
    if (plan.MouseEffectsOn && plan.AutoRippleOn) {
        plan.WaveStep = MixedWaveStep;
        plan.RenderStep = MixedRenderStep;
    } else if (plan.MouseEffectsOn) {
        plan.WaveStep = MouseWaveStep;
        plan.RenderStep = MouseRenderStep;
    } else if (plan.AutoRippleOn) {
        plan.WaveStep = AutoWaveStep;
        plan.RenderStep = AutoRenderStep;
    } else {
        plan.WaveStep = plan.RenderStep = nullptr;
    }
    // Both steps of a mouse pair sleep, the automatic wave step does not: a cycle sleeps the same.
    plan.StepDelay = plan.MouseEffectsOn ? plan.CycleDelay / 2 : plan.CycleDelay;
    // Without auto ripple, AutoLines keeps whatever it held.
    if (plan.AutoRippleOn) plan.AutoLines = chooseAutoLines(plan, c.Render.Lines);
}

void ApplyEffectSettings(EffectContext& c, const EffectSettings& s) {
    if (c.RenderThread.joinable()) StopEffect(c, false);
    EffectPlan& plan = c.Plan;
    plan.MouseMoveOn = s.MouseMove;
    plan.MouseLeftOn = s.MouseLeft;
    plan.MouseRightOn = s.MouseRight;
    plan.MouseMoveStrength = s.MouseMovePosition * kStrengthPerPosition;
    plan.MouseLeftStrength = s.MouseLeftPosition * kStrengthPerPosition;
    plan.MouseRightStrength = s.MouseRightPosition * kStrengthPerPosition;
    // Set before preparation: PrepareEffectBuffers reads it to decide on cell alignment.
    plan.MouseEffectsOn = plan.MouseMoveOn || plan.MouseLeftOn || plan.MouseRightOn;
    plan.AutoRippleOn = s.AutoRipple;
    // Position 0 gives frequency 1.
    plan.AutoFrequency = s.FrequencyPosition + 1;
    plan.AutoAmplitude = s.AmplitudePosition;
    plan.AutoSpeed = s.SpeedPosition;
    plan.AutoPerspective = PerspectiveFactor(s.PerspectivePosition);
    // Any direction outside -1 to 3 falls back to -1, which chooseAutoLines treats as rows with
    // the B lines.
    plan.AutoDirection = s.Direction >= -1 && s.Direction <= 3 ? s.Direction : -1;
    // Position 0 gives 3. Both start equal, and ChooseStepPair later halves StepDelay when mouse
    // effects are on: 10 becomes 5.
    plan.CycleDelay = plan.StepDelay = s.RefreshPosition + 3;
    const int displayRate = port().displayRefreshRate();
    // Integer division: a 144 Hz display gives 6944 microseconds.
    plan.FrameInterval =
        std::chrono::microseconds(1'000'000 / (displayRate > 0 ? displayRate : kUsualDisplayRate));
    plan.Optimization = s.Optimization;
    // Resetting these makes the new automatic wave begin from its start.
    c.Render.AutoPhase = 0;
    c.Render.AutoStepCarry = {};

    if (needsCapture(c, s)) {
        const Rect& r = s.RegionRect;
        if (!PrepareEffectBuffers(c, r.left, r.top, r.width(), r.height())) {
            // Both effects go off and the function returns before ChooseStepPair could give them a
            // step pair again.
            plan.AutoRippleOn = false;
            plan.MouseEffectsOn = false;
            plan.RenderStep = plan.WaveStep = nullptr;
            return;
        }
        // After preparation, because the capture sizes its snapshot from the EffectRegion just
        // set.
        CaptureDesktop(c, s.ReflectIcons, s.Mirror, s.MirrorSourceRect);
    }
    ChooseStepPair(c);
}

} // namespace orvo::effect
