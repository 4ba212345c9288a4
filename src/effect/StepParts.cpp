#include "StepParts.h"

#include "RenderLoop.h"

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

int autoStepsPerRender(const EffectPlan& plan) {
    const auto interval = static_cast<int32_t>(kFrameInterval.count());
    return plan.StepDelay > 0 && plan.StepDelay < interval ? (interval + plan.StepDelay - 1) / plan.StepDelay
                                                           : 1;
}

void advanceAutoWave(RenderThreadContext& r, int steps) {
    const EffectPlan& plan = r.Plan;
    int32_t& phase = r.Own.AutoPhase;
    phase += plan.AutoSpeed * steps;
    if (phase > kPhaseCycle) phase %= kPhaseCycle;
    water::fillWaveLines(plan.AutoLines.FillA, plan.AutoLines.FillB, plan.AutoLines.Length, phase,
                         plan.AutoFrequency, plan.AutoAmplitude, plan.AutoPerspective);
}

const uint8_t* source(RenderThreadContext& r) {
    const uint8_t* taken = r.Shared.Snapshot.take(r.Own.SourcePixels);
    if (taken != r.Own.SourcePixels) {
        // The engine skips still areas, which hold the old picture: make it see everything as new.
        r.Own.AutoRendered.forget();
        r.Own.Water.forgetShifts();
    }
    r.Own.SourcePixels = taken;
    return taken;
}

void finishFrame(RenderThreadContext& r, int steps) {
    PostFrame(r);
    pause(r.Plan, steps);
}

void pause(const EffectPlan& plan, int steps) {
    port().sleep(static_cast<unsigned>(plan.StepDelay > 0 ? plan.StepDelay * steps : 0));
}

} // namespace orvo::effect::steps
