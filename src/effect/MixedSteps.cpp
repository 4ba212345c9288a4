#include "StepParts.h"
#include "StepRoutines.h"
#include "engine/roriveder.h"

namespace orvo::effect {

void MixedWaveStep(EffectContext& c) {
    steps::advanceAutoWave(c);
    steps::advanceWave(c);
    if (c.PixelMode == 1) {
        RoriveDerFun4(c.PixelMapA.data(), c.PixelMapB.data(), c.CellMapA.data(), c.CellMapB.data(),
                      c.GridWidth, c.GridHeight, c.FrameWidth);
    } else {
        RoriveDerFun12(c.WideMapA.data(), c.CellMapA.data(), c.CellMapB.data(), c.GridWidth, c.GridHeight,
                       c.FrameWidth);
        RoriveDerFun16(c.WideMapB.data(), c.WideMapA.data(), c.MixedColumnLine, c.MixedRowLine, c.FrameWidth,
                       c.FrameHeight);
    }
    steps::exchangeWaves(c);
    steps::pause(c);
}

void MixedRenderStep(EffectContext& c) {
    const uint8_t* source = steps::source(c);
    if (c.PixelMode == 1)
        RoriveDerFun6(c.PixelMapA.data(), c.PixelMapB.data(), c.MixedColumnLine, c.MixedRowLine, source,
                      c.TargetPixels, c.FrameWidth, c.FrameHeight);
    else
        RoriveDerFun14(c.WideMapB.data(), source, c.TargetPixels, c.FrameWidth, c.FrameHeight);
    steps::finishFrame(c);
}

} // namespace orvo::effect
