/*
 * Helpers the render thread's steps share: taking a pending drop into the mouse wave, sizing a
 * cycle, counting the automatic steps a cycle stands for, moving the automatic phase and picking
 * up a recaptured snapshot.
 */
#include "StepParts.h"

#include "StepRoutines.h"

#include <algorithm>

namespace orvo::effect::steps {

namespace {
constexpr int32_t kDesktopDamping = 6;
constexpr int kPhaseCycle = 720;
} // namespace

void advanceWave(RenderThreadContext& r, water::WaveLines lines) {
    Drop drop;
    if (r.Shared.Drop.take(drop))
        r.Own.Water.addDrop(drop.DropX / water::kCellSize, drop.DropY / water::kCellSize, drop.DropStrength);
    r.Own.Water.advance(kDesktopDamping, lines);
}

std::chrono::microseconds cycleDuration(const EffectPlan& plan) {
    // An automatic step is one step a cycle; a mouse pair takes two, so StepDelay 10 ms gives 20
    // ms, raised to FrameInterval if that is longer.
    const int steps = plan.WaveStep == AutoWaveStep ? 1 : 2;
    return std::max<std::chrono::microseconds>(std::chrono::milliseconds(plan.StepDelay * steps),
                                               plan.FrameInterval);
}

int autoStepsThisCycle(const EffectPlan& plan, std::chrono::microseconds& carry) {
    const std::chrono::microseconds step = std::chrono::milliseconds(plan.StepDelay);
    if (step.count() <= 0) return 1;
    carry += cycleDuration(plan);
    // Example: StepDelay 5 ms and a 16 ms cycle add 16 to carry, giving 3 steps with 1 ms left;
    // the next cycle then has 17, again 3 steps with 2 ms left.
    const auto steps = carry / step;
    carry -= steps * step;
    return static_cast<int>(steps);
}

void advanceAutoWave(RenderThreadContext& r, int steps) {
    const EffectPlan& plan = r.Plan;
    int32_t& phase = r.Own.AutoPhase;
    phase += plan.AutoSpeed * steps;
    // The phase wraps only once it passes 720.
    if (phase > kPhaseCycle) phase %= kPhaseCycle;
    water::fillWaveLines(plan.AutoLines.FillA, plan.AutoLines.FillB, plan.AutoLines.Length, phase,
                         plan.AutoFrequency, plan.AutoAmplitude, plan.AutoPerspective);
}

const uint8_t* source(RenderThreadContext& r) {
    const uint8_t* taken = r.Shared.Snapshot.take(r.Own.SourcePixels);
    // A changed pointer means a new picture was handed over.
    if (taken != r.Own.SourcePixels) {
        // The engine skips still areas, which hold the old picture: make it see everything as new.
        r.Own.AutoRendered.forget();
        r.Own.Water.forgetShifts();
    }
    r.Own.SourcePixels = taken;
    return taken;
}

} // namespace orvo::effect::steps
