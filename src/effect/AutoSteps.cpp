#include "StepParts.h"
#include "StepRoutines.h"
#include "engine/roriveder.h"

namespace orvo::effect {

void AutoWaveStep(EffectContext& c) {
    steps::advanceAutoWave(c);
}

void AutoRenderStep(EffectContext& c) {
    const uint8_t* source = steps::source(c);
    if (c.AutoDirection >= 2)
        RoriveDerFun10(c.AutoRenderLine, source, c.TargetPixels, c.FrameWidth, c.FrameHeight);
    else
        RoriveDerFun11(c.AutoRenderLine, source, c.TargetPixels, c.FrameWidth, c.FrameHeight);
    steps::finishFrame(c);
}

} // namespace orvo::effect
