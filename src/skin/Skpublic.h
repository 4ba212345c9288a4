#pragma once

#include "framework/Bitmap.h"
#include "framework/Canvas.h"

namespace orvo::skin {

// Picture helpers shared by the skinned controls. Fuchsia is the see-through key unless said otherwise.

// `dest` := frame `index` (from 1) of `count` equal frames standing side by side in `source`.
void SpitBitmap(const Bitmap& source, Bitmap& dest, int count, int index);

// `picture` drawn into `rect` by nine parts: corners unscaled, edges and centre stretched. The rectangle
// is expected to start at the canvas origin (callers pass a client rectangle).
void SpitDraw(const Bitmap& picture, Canvas& canvas, const Rect& rect, bool transparent);

// A picture of three equal parts: ends unscaled at the picture's own height, middle stretched over the
// rectangle. The mask colour is fuchsia, or a corner pixel's colour when `maskFromCorner`.
void SpitDrawHorizontal(const Bitmap& picture, Canvas& canvas, const Rect& rect, bool maskFromCorner,
                        bool topLeftCorner);

// Tiles from the canvas origin over the rectangle's size (possibly one tile beyond; the clip cuts it).
void TileDraw(Canvas& canvas, const Bitmap& picture, const Rect& rect);

// Quarter turn counter-clockwise, half turn, quarter turn clockwise; in place.
void RoundPicture(Bitmap& bitmap);
void RoundPicture2(Bitmap& bitmap);
void RoundPicture3(Bitmap& bitmap);

// The pixels of `area` (clipped to the picture) as a picture of their own.
Bitmap CopyPictureRect(const Bitmap& source, const Rect& area);

} // namespace orvo::skin
