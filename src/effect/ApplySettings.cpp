#include "ApplySettings.h"

#include "DesktopCapture.h"
#include "EffectBuffers.h"
#include "RunControl.h"
#include "StepRoutines.h"

namespace orvo::effect {

namespace {

constexpr int kStrengthPerPosition = 20;

bool needsCapture(const EffectContext& c, const EffectSettings& s) {
    return !c.Prepared || s.Mirror != c.AppliedMirror || s.ReflectIcons != c.AppliedIcons ||
           s.RegionRect != c.PreparedRegion ||
           (s.Mirror && (s.MirrorSourceRect.top != c.CapturedSourceRect.top ||
                         s.MirrorSourceRect.bottom != c.CapturedSourceRect.bottom));
}

void chooseAutoLines(EffectContext& c) {
    int16_t* rowA = c.RowLineA.data();
    int16_t* rowB = c.RowLineB.data();
    int16_t* columnA = c.ColumnLineA.data();
    int16_t* columnB = c.ColumnLineB.data();
    const bool horizontal = c.AutoDirection == 2 || c.AutoDirection == 3;
    c.AutoLineA = horizontal ? columnA : rowA;
    c.AutoLineB = horizontal ? columnB : rowB;
    c.AutoLineLength = horizontal ? c.FrameWidth : c.FrameHeight;
    // Direction 0 fills row line A, 3 column line A; 2, 1 and none the B lines.
    const bool lineA = c.AutoDirection == 0 || c.AutoDirection == 3;
    c.MixedColumnLine = lineA ? columnA : columnB;
    c.MixedRowLine = lineA ? rowA : rowB;
    if (c.WaveStep == AutoWaveStep) c.AutoRenderLine = horizontal ? c.MixedColumnLine : c.MixedRowLine;
}

} // namespace

double PerspectiveFactor(int position) {
    if (position > 50) return 1.0 + (position - 50) * 0.02;
    if (position < 50) return 0.5 + position * 0.01;
    return 1.0;
}

void ChooseStepPair(EffectContext& c) {
    if (c.MouseEffectsOn && c.AutoRippleOn) {
        c.WaveStep = MixedWaveStep;
        c.RenderStep = MixedRenderStep;
    } else if (c.MouseEffectsOn) {
        c.WaveStep = MouseWaveStep;
        c.RenderStep = MouseRenderStep;
    } else if (c.AutoRippleOn) {
        c.WaveStep = AutoWaveStep;
        c.RenderStep = AutoRenderStep;
    } else {
        c.WaveStep = c.RenderStep = nullptr;
    }
    // Both steps of a mouse pair sleep, the automatic wave step does not: a cycle sleeps the same.
    if (c.MouseEffectsOn) c.StepDelay /= 2;
    if (c.AutoRippleOn) chooseAutoLines(c);
}

void ApplyEffectSettings(EffectContext& c, const EffectSettings& s) {
    if (c.RenderThread.joinable()) StopEffect(c, false);
    c.MouseMoveOn = s.MouseMove;
    c.MouseLeftOn = s.MouseLeft;
    c.MouseRightOn = s.MouseRight;
    c.MouseMoveStrength = s.MouseMovePosition * kStrengthPerPosition;
    c.MouseLeftStrength = s.MouseLeftPosition * kStrengthPerPosition;
    c.MouseRightStrength = s.MouseRightPosition * kStrengthPerPosition;
    c.MouseEffectsOn = c.MouseMoveOn || c.MouseLeftOn || c.MouseRightOn;
    c.AutoRippleOn = s.AutoRipple;
    c.AutoFrequency = s.FrequencyPosition + 1;
    c.AutoAmplitude = s.AmplitudePosition;
    c.AutoSpeed = s.SpeedPosition;
    c.AutoPerspective = PerspectiveFactor(s.PerspectivePosition);
    c.AutoPhase = 0;
    c.AutoDirection = s.Direction >= -1 && s.Direction <= 3 ? s.Direction : -1;
    c.StepDelay = s.RefreshPosition + 3;
    c.Optimization = s.Optimization;

    if (needsCapture(c, s)) {
        const Rect& r = s.RegionRect;
        if (!PrepareEffectBuffers(c, r.left, r.top, r.width(), r.height())) {
            c.AutoRippleOn = false;
            c.MouseEffectsOn = false;
            c.RenderStep = c.WaveStep = nullptr;
            return;
        }
        CaptureDesktop(c, s.ReflectIcons, s.Mirror, s.MirrorSourceRect);
    }
    ChooseStepPair(c);
}

} // namespace orvo::effect
