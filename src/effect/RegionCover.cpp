/*
 * Decides coverage by keeping the still-showing pieces of the region and cutting each window out
 * of all of them in turn; covered as soon as no piece is left, and an empty region never counts.
 */
#include "RegionCover.h"

namespace orvo::effect {

namespace {

// The parts of `piece` that `cover` leaves showing: up to four rectangles, above, below, left and right.
void subtract(const Rect& piece, const Rect& cover, std::vector<Rect>& out) {
    const Rect overlap = piece.intersected(cover);
    if (overlap.isEmpty()) {
        out.push_back(piece);
        return;
    }
    // Top and bottom strips take the piece's full width, the side strips only the overlap's rows,
    // so the four never overlap.
    const Rect parts[] = {
        {piece.left, piece.top, piece.right, overlap.top},
        {piece.left, overlap.bottom, piece.right, piece.bottom},
        {piece.left, overlap.top, overlap.left, overlap.bottom},
        {overlap.right, overlap.top, piece.right, overlap.bottom},
    };
    for (const Rect& part : parts)
        if (!part.isEmpty()) out.push_back(part);
}

} // namespace

bool RegionCovered(const Rect& region, const std::vector<Rect>& windows) {
    if (region.isEmpty()) return false;
    std::vector<Rect> showing{region}, next;
    for (const Rect& window : windows) {
        next.clear();
        for (const Rect& piece : showing) subtract(piece, window, next);
        showing.swap(next);
        if (showing.empty()) return true;
    }
    return false;
}

} // namespace orvo::effect
