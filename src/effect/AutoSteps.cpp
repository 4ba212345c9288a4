#include "StepParts.h"
#include "StepRoutines.h"
#include "engine/roriveder.h"

namespace orvo::effect {

void AutoWaveStep(EffectContext& c) {
    steps::advanceAutoWave(c);
}

void AutoRenderStep(EffectContext& c) {
    // The desktop shows at most 25 frames a second; the line renders keep no state from one frame to the
    // next, so one that could not be shown is left out whole.
    const auto now = std::chrono::steady_clock::now();
    if (now - c.LastAutoRender < steps::kFrameInterval) {
        steps::pause(c);
        return;
    }
    c.LastAutoRender = now;
    const uint8_t* source = steps::source(c);
    const bool columns = c.AutoDirection >= 2;
    if (columns)
        RoriveDerFun10(c.AutoRenderLine, source, c.TargetPixels, c.FrameWidth, c.FrameHeight);
    else
        RoriveDerFun11(c.AutoRenderLine, source, c.TargetPixels, c.FrameWidth, c.FrameHeight);
    // Telling the main thread which rows moved spares it comparing the whole frame.
    steps::finishFrame(c, c.AutoRendered.changedRows(c.AutoRenderLine, columns ? c.FrameWidth : c.FrameHeight,
                                                     !columns, c.FrameHeight));
}

} // namespace orvo::effect
