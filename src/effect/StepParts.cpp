#include "StepParts.h"

#include "RenderLoop.h"
#include "engine/roriveder.h"

namespace orvo::effect::steps {

namespace {
constexpr int32_t kDesktopDamping = 6;
constexpr int kPhaseCycle = 720;
} // namespace

void advanceWave(EffectContext& c) {
    Drop drop;
    if (c.Drop.take(drop))
        RoriveDerFun1(c.WaveCurrent.data(), drop.DropX / c.CellSize, drop.DropY / c.CellSize,
                      drop.DropStrength, c.GridWidth, c.GridHeight);
    RoriveDerFun2(c.WaveCurrent.data(), c.WavePrevious.data(), c.WavePrevious.data(), c.GridWidth,
                  c.GridHeight, kDesktopDamping);
    RoriveDerFun3(c.CellMapA.data(), c.CellMapB.data(), c.WavePrevious.data(), c.GridWidth, c.GridHeight);
}

int autoStepsPerRender(const EffectContext& c) {
    const auto interval = static_cast<int32_t>(kFrameInterval.count());
    return c.StepDelay > 0 && c.StepDelay < interval ? (interval + c.StepDelay - 1) / c.StepDelay : 1;
}

void advanceAutoWave(EffectContext& c, int steps) {
    c.AutoPhase += c.AutoSpeed * steps;
    if (c.AutoPhase > kPhaseCycle) c.AutoPhase %= kPhaseCycle;
    RoriveDerFun9(c.AutoLineA, c.AutoLineB, c.AutoLineLength, c.AutoPhase, c.AutoFrequency, c.AutoAmplitude,
                  c.AutoPerspective);
}

void exchangeWaves(EffectContext& c) {
    c.WaveCurrent.swap(c.WavePrevious);
}

const uint8_t* source(EffectContext& c) {
    const uint8_t* taken = c.Snapshot.take(c.SourcePixels);
    if (taken != c.SourcePixels) {
        // The engine skips still areas, which hold the old picture: make it see everything as new.
        c.AutoRendered.forget();
        c.CellMapA.zero();
        c.CellMapB.zero();
        c.PixelMapA.zero();
        c.PixelMapB.zero();
        c.WideMapA.zero();
        c.WideMapB.zero();
    }
    c.SourcePixels = taken;
    c.Frame.beginWrite();
    return c.SourcePixels;
}

void finishFrame(EffectContext& c, const uint8_t* rowsChanged, int steps) {
    c.Frame.endWrite(rowsChanged);
    PostFrame(c);
    pause(c, steps);
}

void pause(EffectContext& c, int steps) {
    port().sleep(static_cast<unsigned>(c.StepDelay > 0 ? c.StepDelay * steps : 0));
}

} // namespace orvo::effect::steps
