/*
 * Mouse-only steps: the water advances without automatic lines, and each render commits without
 * row flags, so every row may differ.
 */
#include "RenderLoop.h"
#include "StepParts.h"
#include "StepRoutines.h"

namespace orvo::effect {

void MouseWaveStep(RenderThreadContext& r) {
    steps::advanceWave(r);
}

void MouseRenderStep(RenderThreadContext& r) {
    const uint8_t* source = steps::source(r);
    {
        auto frame = r.Shared.Frame.write();
        r.Own.Water.render(source, frame.target());
        frame.commit();
    }
    PostFrame(r);
}

} // namespace orvo::effect
