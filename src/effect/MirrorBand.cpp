/*
 * Captures the screen band above a mirrored region into a region-sized scratch bitmap and writes
 * it upside down into the snapshot. The constructor counts the band rows whose source lies above
 * the screen. capture grabs only the rows below them, and flipInto first fills the missing top
 * rows from the highest captured row, then flips the band into the snapshot.
 */
#include "MirrorBand.h"

#include "platform/Port.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace orvo::effect {

MirrorBand::MirrorBand(const Rect& source, int width, int height)
    : source_(source)
    , band_(std::max(width, 0), std::max(height, 0), 24) {
    if (source_.height() < 1) source_.top = source_.bottom - 1;
    if (source_.top < 0 && height > 0) {
        // Rows whose source row, as the scaler picks it, is above the screen.
        const int64_t above = -static_cast<int64_t>(source_.top);
        // Rounded up: a source from -10 that is 40 rows high, scaled to 80 rows, gives
        // (10*80+39)/40 = 20 rows above.
        const int64_t rows = (above * height + source_.height() - 1) / source_.height();
        aboveScreen_ = static_cast<int>(std::min<int64_t>(rows, height));
    }
}

bool MirrorBand::capture(WindowHandle window) {
    const int height = band_.height();
    if (band_.isEmpty()) return true;
    PixelView view = band_.view();
    Rect visible = source_;
    if (aboveScreen_ < height) {
        visible.top = std::max(source_.top, 0);
        view.height = height - aboveScreen_; // the lower rows; memory starts with the bottom row
    } else {
        // The whole source lies above the screen, so only the screen's top row is captured, into
        // the band's bottom row, which flipInto repeats upward.
        visible = {source_.left, 0, source_.right, 1};
        view.height = 1;
    }
    return window ? port().printWindow(window, visible, view) : port().captureScreen(visible, view);
}

void MirrorBand::flipInto(Bitmap& snapshot) {
    if (band_.isEmpty()) return;
    const int nearest = std::min(aboveScreen_, band_.height() - 1); // top row of what was captured
    for (int y = 0; y < nearest; ++y)
        std::memcpy(band_.scanLine(y), band_.scanLine(nearest), static_cast<size_t>(band_.width()) * 3);
    const int height = std::min(band_.height(), snapshot.height());
    const size_t rowBytes = static_cast<size_t>(std::min(band_.width(), snapshot.width())) * 3;
    for (int y = 0; y < height; ++y)
        std::memcpy(snapshot.scanLine(snapshot.height() - 1 - y), band_.scanLine(y), rowBytes);
}

} // namespace orvo::effect
