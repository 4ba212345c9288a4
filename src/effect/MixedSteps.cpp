/*
 * Mixed-mode steps: the automatic wave advances before the water, which uses the plan's mixed
 * lines; renders commit without row flags, so any row may have changed.
 */
#include "RenderLoop.h"
#include "StepParts.h"
#include "StepRoutines.h"

namespace orvo::effect {

void MixedWaveStep(RenderThreadContext& r) {
    steps::advanceAutoWave(r);
    steps::advanceWave(r, r.Plan.AutoLines.Mixed);
}

void MixedRenderStep(RenderThreadContext& r) {
    const uint8_t* source = steps::source(r);
    {
        auto frame = r.Shared.Frame.write();
        r.Own.Water.render(source, frame.target(), r.Plan.AutoLines.Mixed);
        frame.commit();
    }
    PostFrame(r);
}

} // namespace orvo::effect
