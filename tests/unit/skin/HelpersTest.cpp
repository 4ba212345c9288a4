/*
 * Tests the skin drawing helpers: frame cutting, nine-piece and three-piece stretching with
 * fuchsia transparency, tiling, rotation, point-in-rectangle checks and small control utilities.
 * Source pictures come from numbered, whose pixel colours encode their own coordinates, and
 * targets are prefilled with kSentinel. A test can therefore tell which source pixel reached each
 * target pixel and which target pixels were left alone. The SpitDraw tests rebuild the expected
 * image with apply, a nearest-pixel model, and compare every pixel.
 */
#include "framework/Control.h"
#include "skin/ControlHelpers.h"
#include "skin/Skpublic.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::skin;

namespace {

// Prefill colour of every target; a pixel still holding it was not drawn on.
constexpr Color kSentinel = 0x123456;

// Every pixel tells where it came from.
Color origin(int x, int y) {
    // Red is 10x+1 and green 10y+1, so pixel (2,3) is rgb(21,31,7); values stay within a byte and
    // distinct while x and y are at most 25.
    return rgb(x * 10 + 1, y * 10 + 1, 7);
}

Bitmap numbered(int w, int h) {
    Bitmap b(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, origin(x, y));
    return b;
}

Bitmap filled(int w, int h, Color c) {
    Bitmap b(w, h, 32);
    b.fill(c);
    return b;
}

// SpitBitmap cuts frame `index` (counted from 1) out of `count` side-by-side frames, each
// sourceWidth div count wide, and drops the leftover columns. For 10 x 4 with 3 frames, frames are
// 3 wide and frame 3 starts at column 6, so column 9 is never used. dest is resized to the frame
// whatever its earlier 5 x 5 size.
TEST(SpitBitmap, CutsFramesAndLeavesTheRemainderOut) {
    struct Case {
        int sourceWidth, sourceHeight, count, index, firstColumn, frameWidth;
    };
    const Case cases[] = {
        {54, 21, 3, 1, 0, 18}, {54, 21, 3, 3, 36, 18}, {10, 4, 3, 1, 0, 3}, {10, 4, 3, 3, 6, 3}};
    for (const Case& c : cases) {
        Bitmap dest(5, 5, 24);
        SpitBitmap(numbered(c.sourceWidth, c.sourceHeight), dest, c.count, c.index);
        ASSERT_EQ(dest.width(), c.frameWidth);
        ASSERT_EQ(dest.height(), c.sourceHeight);
        for (int y = 0; y < dest.height(); ++y)
            for (int x = 0; x < dest.width(); ++x) ASSERT_EQ(dest.pixel(x, y), origin(c.firstColumn + x, y));
    }
    Bitmap dest(5, 5, 24);
    // An empty source leaves dest empty rather than 5 x 5.
    SpitBitmap(Bitmap(0, 0, 24), dest, 3, 1);
    EXPECT_TRUE(dest.isEmpty());
}

struct Placement {
    Rect source, dest;
};

// Nearest-pixel scaling, as the canvas stretches.
void apply(Bitmap& expected, const Bitmap& picture, const Placement& p) {
    for (int y = p.dest.top; y < p.dest.bottom; ++y)
        for (int x = p.dest.left; x < p.dest.right; ++x) {
            const int sx = p.source.left + (x - p.dest.left) * p.source.width() / p.dest.width();
            const int sy = p.source.top + (y - p.dest.top) * p.source.height() / p.dest.height();
            expected.setPixel(x, y, picture.pixel(sx, sy));
        }
}

// SpitDraw splits the 21 x 21 picture into four corners, four edges and a centre and stretches the
// middle parts to fill 40 x 30. The destination rectangles overlap: the bottom edge starts at
// column 9 and row 20, over the bottom-left corner, the left edge and the centre.
TEST(SpitDraw, NinePiecesOfTheWorkedExample) {
    const Bitmap picture = numbered(21, 21);
    Bitmap target = filled(40, 30, kSentinel);
    SpitDraw(picture, target.canvas(), {0, 0, 40, 30}, true);

    // Drawing order, with the asymmetric rectangles exactly as they fall for 21 x 21 into 40 x 30.
    const Placement pieces[] = {
        {{0, 0, 10, 10}, {0, 0, 10, 10}},     // top-left
        {{0, 12, 10, 21}, {0, 21, 10, 30}},   // bottom-left, 10 x 9
        {{0, 10, 10, 11}, {0, 10, 10, 21}},   // left edge: row 10
        {{12, 0, 21, 10}, {31, 0, 40, 10}},   // top-right, 9 x 10
        {{12, 12, 21, 21}, {31, 21, 40, 30}}, // bottom-right, 9 x 9
        {{12, 11, 21, 12}, {31, 10, 40, 21}}, // right edge: row 11
        {{10, 0, 12, 10}, {10, 0, 31, 10}},   // top edge
        {{10, 10, 12, 11}, {10, 10, 31, 20}}, // centre, ending a row above bottom-right
        {{10, 11, 12, 21}, {9, 20, 31, 30}},  // bottom edge, one column and one row early
    };
    Bitmap expected = filled(40, 30, kSentinel);
    // Later pieces overwrite earlier ones where they overlap, so the array must keep SpitDraw's
    // order.
    for (const Placement& p : pieces) apply(expected, picture, p);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(target.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

// With an all-fuchsia picture, the transparency flag decides whether the four corners show the
// sentinel or paint fuchsia. Sample points in the edges and centre keep the sentinel either way.
TEST(SpitDraw, FuchsiaCornersFollowTheFlagButEdgesAndCentreAlwaysLeaveItOut) {
    const Bitmap picture = filled(21, 21, clFuchsia);
    const Point corners[] = {{0, 0}, {0, 29}, {39, 0}, {39, 29}};
    const Point middles[] = {{5, 15}, {35, 15}, {20, 5}, {20, 15}, {20, 25}};
    for (bool transparent : {false, true}) {
        Bitmap target = filled(40, 30, kSentinel);
        SpitDraw(picture, target.canvas(), {0, 0, 40, 30}, transparent);
        for (Point p : corners) EXPECT_EQ(target.pixel(p.x, p.y), transparent ? kSentinel : clFuchsia);
        for (Point p : middles) EXPECT_EQ(target.pixel(p.x, p.y), kSentinel);
    }
}

// A 2 x 2 destination is smaller than the corners: the top-left source pixel lands at (0,0), and
// nothing is drawn outside the 2 x 2 area.
TEST(SpitDraw, TinyRectangleDrawsOnlyTheTopLeftPixelOfTheCorners) {
    const Bitmap picture = numbered(21, 21);
    Bitmap target = filled(6, 6, kSentinel);
    SpitDraw(picture, target.canvas(), {0, 0, 2, 2}, true);
    EXPECT_EQ(target.pixel(0, 0), origin(0, 0));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            if (x < 2 && y < 2) continue;
            EXPECT_EQ(target.pixel(x, y), kSentinel) << x << "," << y;
        }
    // No pixel of the right or bottom corners arrived.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            const Color c = target.pixel(x, y);
            // Flags a pixel whose source column and row are both 12 or more: 10*12+1 = 121 exceeds
            // 111, while 10*11+1 = 111 does not.
            EXPECT_FALSE(redOf(c) > 111 && greenOf(c) > 111) << x << "," << y;
        }
}

// SpitDrawHorizontal splits the bar into three equal thirds of 15 columns. The ends keep their own
// 15 x 5 size at the rectangle's left and right, and the middle third stretches over columns
// 15..104 and the full height of 20.
TEST(SpitDrawHorizontal, EndsUnscaledMiddleStretched) {
    const Color a = 0x0000AA, b = 0x00BB00, c = 0xCC0000;
    Bitmap bar(45, 5, 24);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 45; ++x) bar.setPixel(x, y, x < 15 ? a : x < 30 ? b : c);
    // Marks for the two transparency modes: fuchsia in two corners, and a distinct bottom-left
    // colour 0x010101 that the second call uses as its mask.
    bar.setPixel(0, 0, clFuchsia);
    bar.setPixel(44, 4, clFuchsia);
    bar.setPixel(0, 4, 0x010101);

    Bitmap target = filled(120, 20, kSentinel);
    SpitDrawHorizontal(bar, target.canvas(), {0, 0, 120, 20}, false, true);
    EXPECT_EQ(target.pixel(0, 0), kSentinel); // fuchsia is see-through in the ends
    EXPECT_EQ(target.pixel(1, 1), a);
    EXPECT_EQ(target.pixel(14, 4), a);
    EXPECT_EQ(target.pixel(14, 5), kSentinel); // the ends keep their own height
    EXPECT_EQ(target.pixel(105, 0), c);
    // (119,4) holds fuchsia in the bar, so with fuchsia see-through it keeps the sentinel.
    EXPECT_EQ(target.pixel(119, 4), kSentinel);
    EXPECT_EQ(target.pixel(119, 5), kSentinel);
    for (Point p : {Point{15, 0}, Point{60, 10}, Point{104, 19}}) EXPECT_EQ(target.pixel(p.x, p.y), b);

    Bitmap fromCorner = filled(120, 20, kSentinel);
    SpitDrawHorizontal(bar, fromCorner.canvas(), {0, 0, 120, 20}, true,
                       false); // bottom-left colour is the mask
    // With the bottom-left colour as the mask, that pixel shows the sentinel while fuchsia at
    // (0,0) is drawn as a plain colour.
    EXPECT_EQ(fromCorner.pixel(0, 4), kSentinel);
    EXPECT_EQ(fromCorner.pixel(0, 0), clFuchsia);
}

// TileDraw steps tiles from the canvas origin, not from the rectangle's corner, and draws a tile
// whenever its start is at or before the rectangle's right and bottom values. For {5,5,30,10},
// tiles start at x 0, 10, 20, 30 and y 0, 10, covering x 0..39 and y 0..19, including the strip
// left of and above the rectangle.
TEST(TileDraw, StepsFromTheCanvasOriginOneTileBeyondTheSize) {
    Bitmap tile = filled(10, 10, 0x0000FF);
    tile.setPixel(0, 0, 0xFF0000);
    Bitmap target = filled(60, 30, kSentinel);
    TileDraw(target.canvas(), tile, {5, 5, 30, 10});
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool tileCorner = x % 10 == 0 && y % 10 == 0 && x <= 30 && y <= 10;
            const bool covered = x < 40 && y < 20;
            const Color want = tileCorner ? 0xFF0000 : covered ? 0x0000FF : kSentinel;
            ASSERT_EQ(target.pixel(x, y), want) << x << "," << y;
        }
    Bitmap untouched = filled(5, 5, kSentinel);
    // An empty tile draws nothing.
    TileDraw(untouched.canvas(), Bitmap(0, 0, 24), {0, 0, 5, 5});
    EXPECT_EQ(untouched.pixel(0, 0), kSentinel);
}

// The 3 x 2 picture holds a..f. RoundPicture turns it a quarter anticlockwise and RoundPicture3 a
// quarter clockwise, both giving 2 x 3. RoundPicture2 turns it half round, keeping 3 x 2 and
// reversing the pixel order.
TEST(RoundPicture, TurnsAThreeByTwoPicture) {
    // a b c
    // d e f
    const Color a = 1, b = 2, c = 3, d = 4, e = 5, f = 6;
    struct Case {
        void (*turn)(Bitmap&);
        int width, height;
        std::vector<Color> rows; // top-down
    };
    const Case cases[] = {
        {RoundPicture, 2, 3, {c, f, b, e, a, d}},
        {RoundPicture2, 3, 2, {f, e, d, c, b, a}},
        {RoundPicture3, 2, 3, {d, a, e, b, f, c}},
    };
    for (const Case& k : cases) {
        Bitmap pic(3, 2, 24);
        const Color in[] = {a, b, c, d, e, f};
        for (int i = 0; i < 6; ++i) pic.setPixel(i % 3, i / 3, in[i]);
        k.turn(pic);
        ASSERT_EQ(pic.width(), k.width);
        ASSERT_EQ(pic.height(), k.height);
        // Index i is column i mod width and row i div width of the turned picture, matching the
        // top-down order of rows.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(pic.pixel(i % k.width, i / k.width), k.rows[i]) << i;
    }
}

// InRect counts all four edges as inside, including the right and bottom values; one step past any
// edge is outside.
TEST(InRect, EveryEdgeCountsAsInside) {
    const Rect r{10, 20, 30, 40};
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{10, 20, true}, {30, 40, true},  {30, 20, true},  {10, 40, true}, {20, 30, true},
                          {9, 30, false}, {31, 30, false}, {20, 19, false}, {20, 41, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(InRect(c.x, c.y, r), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(InRect(Point{c.x, c.y}, r), c.inside);
    }
}

TEST(PlaceControl, PointAndRectangle) {
    Control c(nullptr);
    PlaceControl(&c, Rect{10, 20, 110, 70});
    EXPECT_EQ(c.boundsRect(), (Rect{10, 20, 110, 70}));
    // Placing at a point moves the control and keeps the 100 x 50 size from the rectangle call.
    PlaceControl(&c, Point{3, 4});
    EXPECT_EQ(c.boundsRect(), (Rect{3, 4, 103, 54}));
    // IsHasProperty looks a property up by name: a plain Control has Left but not UIStyle, and a
    // null component gives false.
    EXPECT_TRUE(IsHasProperty(&c, "Left"));
    EXPECT_FALSE(IsHasProperty(&c, "UIStyle"));
    EXPECT_FALSE(IsHasProperty(nullptr, "Left"));
    EXPECT_EQ(PCharToStr(nullptr), "");
    EXPECT_EQ(PCharToStr("abc"), "abc");
}

} // namespace
