#pragma once

#include "EffectContext.h"
#include "framework/Control.h"

namespace orvo {
class Timer;
}

namespace orvo::effect {

// The banner's live sample of the effect, on the main thread with its own buffers.

// Takes the banner's picture from the window's skin picture (where Image_Title lies on the window),
// makes the title buffers for the current pixel mode and switches the 40 ms timer on.
void SetupTitlePreview(EffectContext& c, const Bitmap& skinPicture, Timer& rippleTimer);

// One tick: advances the banner's wave and, in pixel mode 1 or 2, renders it into Image_Title. When the
// desktop effect's pixel mode changed since the buffers were made, they are made again for the new one.
void Timer_RippleTimer(EffectContext& c);

// Drops into the banner's wave at once: moving drops 8 (20 with the left button held), a press 60.
void Image_TitleMouseMove(EffectContext& c, ShiftState shift, int x, int y);
void Image_TitleMouseDown(EffectContext& c, MouseButton button, ShiftState shift, int x, int y);

void ReleaseTitlePreview(EffectContext& c);

} // namespace orvo::effect
