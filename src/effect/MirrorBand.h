#pragma once

#include "framework/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/Port.h"

namespace orvo::effect {

// The band of screen above a mirrored region, scaled to the region and turned upside down. Rows of the
// band above the screen repeat the screen's top row, the nearest there is; an empty band is one row high.
class MirrorBand {
public:
    // Makes the scratch picture; call before the windows are hidden.
    MirrorBand(const Rect& source, int width, int height);
    // Copies the band from the screen (window 0), the only part that needs the windows hidden, or from
    // what `window` prints of it; false when nothing could be had.
    bool capture(WindowHandle window = 0);
    // Writes the band upside down into the snapshot: its top row becomes the snapshot's bottom row.
    void flipInto(Bitmap& snapshot);

private:
    Rect source_;
    int aboveScreen_ = 0; // rows at the band's top that lie above the screen
    Bitmap band_;         // top-down as on screen
};

} // namespace orvo::effect
