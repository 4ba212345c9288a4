// Drawing through a canvas: origin, clip, pictures and text.
#include "framework/Canvas.h"
#include "framework/Bitmap.h"
#include "framework/TextRenderer.h"

#include <gtest/gtest.h>

namespace {

using orvo::Bitmap;
using orvo::Color;
using orvo::Rect;

constexpr Color kPaper = orvo::clWhite;

// Every pixel of `b` that differs from the paper, as a bounding rectangle (empty when none).
Rect inkBounds(const Bitmap& b) {
    // Starts inverted (left at the width, right at 0), so the first ink pixel sets all four edges.
    // If no pixel differs it stays inverted and reads as empty.
    Rect r{b.width(), b.height(), 0, 0};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != kPaper) {
                r.left = std::min(r.left, x), r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1), r.bottom = std::max(r.bottom, y + 1);
            }
    return r.isEmpty() ? Rect{} : r;
}

class CanvasTest : public testing::Test {
protected:
    // Fills in the body, after the members below are built.
    CanvasTest() { paper.fill(kPaper); }
    Bitmap paper{40, 30, 24};
    // Declared after paper, so paper exists when its canvas is taken.
    orvo::Canvas& canvas = paper.canvas();
};

TEST_F(CanvasTest, OriginMovesAndClipBounds) {
    canvas.setOrigin({10, 5});
    // The clip is in canvas coordinates, so with origin (10, 5) it covers bitmap 10..16 by 5..9.
    canvas.intersectClip({0, 0, 6, 4});
    EXPECT_EQ(canvas.clipRect(), (Rect{0, 0, 6, 4}));
    canvas.fillRect({-100, -100, 100, 100}, orvo::clRed);
    EXPECT_EQ(inkBounds(paper), (Rect{10, 5, 16, 9}));
    // x = 7 is past the clip's right edge of 6, so this pixel is dropped. The line at y = 2 lands
    // on bitmap row 7 and only inside the clip, which is why (12, 7) turns blue.
    canvas.setPixel(7, 0, orvo::clBlue);
    canvas.line(-5, 2, 20, 2, orvo::clBlue);
    EXPECT_EQ(inkBounds(paper), (Rect{10, 5, 16, 9})) << "nothing lands outside the clip";
    EXPECT_EQ(paper.pixel(12, 7), orvo::clBlue);
}

TEST_F(CanvasTest, SaveRestoreAndNestedClips) {
    orvo::Canvas::State outer = canvas.save();
    canvas.translate(5, 5);
    canvas.intersectClip({0, 0, 10, 10});
    canvas.translate(3, 3);
    // Translations add up to 8. The second clip maps to bitmap -2..12, which meets the first
    // clip's 5..15 at 5..12. Relative to the origin of 8 that is -3..4.
    canvas.intersectClip({-10, -10, 4, 4}); // bitmap 8..12 meets 5..15
    EXPECT_EQ(canvas.clipRect(), (Rect{-3, -3, 4, 4}));
    canvas.fillRect({-50, -50, 50, 50}, orvo::clBlack);
    EXPECT_EQ(inkBounds(paper), (Rect{5, 5, 12, 12}));
    // Restoring the saved state must bring back both the zero origin and the full-bitmap clip.
    canvas.restore(outer);
    EXPECT_EQ(canvas.origin(), (orvo::Point{0, 0}));
    EXPECT_EQ(canvas.clipRect(), (Rect{0, 0, 40, 30}));
}

TEST_F(CanvasTest, ResizedTargetWidensTheClip) {
    canvas.intersectClip({0, 0, 5, 5});
    // The test expects the resize to drop the earlier 5 x 5 clip and clip to the new full size.
    paper.setSize(60, 50);
    EXPECT_EQ(canvas.clipRect(), (Rect{0, 0, 60, 50}));
    canvas.fillRect({55, 45, 60, 50}, orvo::clBlack);
    EXPECT_EQ(paper.pixel(59, 49), orvo::clBlack);
}

TEST_F(CanvasTest, FrameAndLineEnds) {
    // Only the outline of the 4 x 3 rectangle is inked. The line from x 0 to 5 inks pixels 0 to 4.
    canvas.frameRect({2, 2, 6, 5}, orvo::clBlack);
    EXPECT_EQ(inkBounds(paper), (Rect{2, 2, 6, 5}));
    EXPECT_EQ(paper.pixel(3, 3), kPaper) << "inside stays";
    paper.fill(kPaper);
    canvas.line(0, 0, 5, 0, orvo::clBlack);
    EXPECT_EQ(inkBounds(paper), (Rect{0, 0, 5, 1})) << "the last point is left out";
}

TEST_F(CanvasTest, TransparentDrawSkipsTheKeyColour) {
    Bitmap sprite(3, 2, 24);
    sprite.fill(orvo::clFuchsia);
    sprite.setPixel(1, 0, orvo::clRed);
    sprite.setPixel(2, 1, orvo::clLime);
    // With no key given, the test expects fuchsia pixels to be skipped. Only source (1, 0) and (2,
    // 1) land, at (5, 6) and (6, 7).
    canvas.draw(4, 6, sprite, true);
    EXPECT_EQ(inkBounds(paper), (Rect{5, 6, 7, 8}));
    EXPECT_EQ(paper.pixel(5, 6), orvo::clRed);
    EXPECT_EQ(paper.pixel(6, 7), orvo::clLime);
    EXPECT_EQ(paper.pixel(4, 6), kPaper);
    canvas.draw(4, 6, sprite);
    EXPECT_EQ(paper.pixel(4, 6), orvo::clFuchsia) << "opaque draw copies everything";
}

TEST_F(CanvasTest, DrawClipsAtTheEdgesWithTheRightPixels) {
    Bitmap sprite(4, 4, 32);
    // Each sprite pixel's colour records its own position, so the check can tell which source
    // pixel landed where.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) sprite.setPixel(x, y, orvo::rgb(x * 50, y * 50, 9));
    // Drawn at (-2, -1), paper (0, 0) shows source (2, 1), giving rgb(100, 50, 9), and paper (1,
    // 2) shows source (3, 3). Only the source's lower-right 2 x 3 part is visible.
    canvas.draw(-2, -1, sprite);
    EXPECT_EQ(paper.pixel(0, 0), orvo::rgb(100, 50, 9));
    EXPECT_EQ(paper.pixel(1, 2), orvo::rgb(150, 150, 9));
    EXPECT_EQ(inkBounds(paper), (Rect{0, 0, 2, 3}));
    canvas.draw(38, 28, sprite);
    // At (38, 28) only the sprite's top-left 2 x 2 fits, and (39, 29) shows source (1, 1).
    EXPECT_EQ(paper.pixel(39, 29), orvo::rgb(50, 50, 9));
}

TEST_F(CanvasTest, StretchDrawPicksTheNearestPixel) {
    Bitmap two(2, 2, 24);
    two.setPixel(0, 0, orvo::clRed);
    two.setPixel(1, 0, orvo::clLime);
    two.setPixel(0, 1, orvo::clBlue);
    two.setPixel(1, 1, orvo::clBlack);
    // Doubling 2 x 2 to 4 x 4 must give each source pixel a 2 x 2 block.
    canvas.stretchDraw({10, 10, 14, 14}, two);
    const Color expected[4][4] = {{orvo::clRed, orvo::clRed, orvo::clLime, orvo::clLime},
                                  {orvo::clRed, orvo::clRed, orvo::clLime, orvo::clLime},
                                  {orvo::clBlue, orvo::clBlue, orvo::clBlack, orvo::clBlack},
                                  {orvo::clBlue, orvo::clBlue, orvo::clBlack, orvo::clBlack}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(paper.pixel(10 + x, 10 + y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(inkBounds(paper), (Rect{10, 10, 14, 14}));

    Bitmap row(4, 1, 24);
    for (int x = 0; x < 4; ++x) row.setPixel(x, 0, orvo::rgb(x + 1, 0, 0));
    // Halving 4 pixels to 2 must pick source 0 and source 2, giving red values 1 and 3.
    canvas.stretchDraw({0, 0, 2, 1}, row);
    EXPECT_EQ(paper.pixel(0, 0), orvo::rgb(1, 0, 0));
    EXPECT_EQ(paper.pixel(1, 0), orvo::rgb(3, 0, 0));
    // Only source pixel 1 (red value 2) is stretched across all 3 target pixels.
    canvas.stretchDraw({0, 1, 3, 2}, row, Rect{1, 0, 2, 1});
    for (int x = 0; x < 3; ++x) EXPECT_EQ(paper.pixel(x, 1), orvo::rgb(2, 0, 0)) << "source part only";
}

TEST_F(CanvasTest, StretchDrawHonoursClipAndKey) {
    Bitmap two(2, 1, 24);
    two.setPixel(0, 0, orvo::clFuchsia);
    two.setPixel(1, 0, orvo::clRed);
    canvas.intersectClip({0, 0, 13, 40});
    // The fuchsia half covers x 10..12 and is skipped. The red half covers 12..14 and is cut by
    // the clip's right edge at 13, leaving column 12 on rows 0 and 1.
    canvas.stretchDraw({10, 0, 14, 2}, two, true);
    EXPECT_EQ(inkBounds(paper), (Rect{12, 0, 13, 2}));
}

TEST_F(CanvasTest, TextInksInsideItsRectOnly) {
    canvas.font.color = orvo::clBlack;
    const Rect r{5, 8, 25, 20};
    canvas.textRect(r, "Wide text that overflows", orvo::TextLeft);
    const Rect ink = inkBounds(paper);
    ASSERT_FALSE(ink.isEmpty()) << "some text drawn";
    // The ink must lie entirely inside r, even though the text is wider than r.
    EXPECT_EQ(ink.intersected(r), ink)
        << "ink " << ink.left << "," << ink.top << "-" << ink.right << "," << ink.bottom;
}

TEST_F(CanvasTest, TextStaysWithinItsLineBox) {
    canvas.font.color = orvo::clBlack;
    // The tests expect a height of -11 to give a line box of 11 to 16 pixels.
    canvas.font.height = -11;
    const int lineHeight = orvo::text::lineHeight(canvas.font);
    EXPECT_GE(lineHeight, 11);
    EXPECT_LE(lineHeight, 16);
    canvas.textOut(2, 4, "Hg|jy");
    const Rect ink = inkBounds(paper);
    // The ink must stay in the line box and come within 3 pixels of both its top and its bottom.
    EXPECT_GE(ink.top, 4);
    EXPECT_LE(ink.bottom, 4 + lineHeight) << "descenders inside the line box";
    EXPECT_GE(ink.bottom, 4 + lineHeight - 3) << "descenders reach the bottom of the box";
    EXPECT_LE(ink.top, 4 + 3) << "capitals reach the top of the box";
    EXPECT_GE(ink.left, 2);
    EXPECT_LE(ink.right, 2 + canvas.textWidth("Hg|jy"));
}

TEST_F(CanvasTest, CentredTextIsCentred) {
    canvas.font.color = orvo::clBlack;
    const Rect r{0, 0, 40, 30};
    canvas.textRect(r, "II", orvo::TextCenter | orvo::TextVCenter);
    const Rect ink = inkBounds(paper);
    ASSERT_FALSE(ink.isEmpty());
    // The middle of the ink must be within 2 pixels of the rectangle's centre across, and within 3
    // down.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 20.0, 2.0);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 15.0, 3.0);
}

// The same canvas on a picture painted for a 150 % display: layout coordinates, scaled pixels.
class ScaledCanvasTest : public testing::Test {
protected:
    // paper is default-built first and then assigned a 60 x 45 picture, which is 40 x 30 in layout
    // pixels.
    ScaledCanvasTest() { paper = scaledPaper(); }
    static Bitmap scaledPaper() {
        Bitmap b(60, 45, 24);
        b.fill(kPaper);
        // 144 is 1.5 times the usual 96 dots per inch.
        b.setDeviceScale({144, {}});
        return b;
    }
    Bitmap paper;
};

TEST_F(ScaledCanvasTest, ShapesCoverTheScaledPixels) {
    paper.canvas().fillRect({2, 2, 6, 4}, orvo::clRed);
    // Layout {2, 2, 6, 4} times 1.5 covers display 3..9 by 3..6.
    EXPECT_EQ(inkBounds(paper), (Rect{3, 3, 9, 6}));
    paper.canvas().setPixel(20, 20, orvo::clBlue);
    EXPECT_EQ(paper.pixel(30, 30), orvo::clBlue);
    // Layout (20, 20) becomes display 30..31 on both axes. Reading it back through the canvas uses
    // layout coordinates again.
    EXPECT_EQ(paper.pixel(31, 31), orvo::clBlue) << "one layout pixel is a block of display pixels";
    EXPECT_EQ(paper.canvas().pixel(20, 20), orvo::clBlue);
    paper.canvas().intersectClip({1, 1, 3, 3});
    // The clip is reported in layout coordinates, not display pixels.
    EXPECT_EQ(paper.canvas().clipRect(), (Rect{1, 1, 3, 3}));
}

TEST_F(ScaledCanvasTest, PicturesAreScaledSmoothlyAndKeepTheirOutline) {
    Bitmap picture(4, 2, 24);
    const Color row[] = {orvo::clBlack, orvo::clBlack, orvo::clWhite, orvo::clFuchsia};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) picture.setPixel(x, y, row[x]);
    paper.fill(orvo::clLime);
    // Layout x = 3 is the key colour. At 1.5 times, the test treats display pixel 5 onward on the
    // row as belonging to it.
    paper.canvas().draw(0, 0, picture, true, orvo::clFuchsia);
    bool blended = false;
    for (int x = 0; x < 6; ++x) {
        const Color c = paper.pixel(x, 1);
        if (x >= 4 + 1) { // 4.5: the key's pixels, as a nearest-pixel scaling places them
            EXPECT_EQ(c, orvo::clLime) << "pixel " << x << " is see-through";
            continue;
        }
        // Black, white and their blends all have equal red, green and blue. Any fuchsia leaking in
        // would break that equality.
        EXPECT_TRUE(orvo::redOf(c) == orvo::greenOf(c) && orvo::greenOf(c) == orvo::blueOf(c))
            << "pixel " << x << " mixes only the picture's greys, never the key";
        blended = blended || (c != orvo::clBlack && c != orvo::clWhite);
    }
    EXPECT_TRUE(blended) << "the edge between black and white is smoothed";
}

TEST_F(ScaledCanvasTest, TextIsRenderedAtTheScaledSizeNotEnlarged) {
    Bitmap plain(60, 45, 24);
    plain.fill(kPaper);
    plain.canvas().textOut(2, 2, "Hg");
    paper.canvas().textOut(2, 2, "Hg");
    const Rect small = inkBounds(plain), large = inkBounds(paper);
    ASSERT_FALSE(small.isEmpty());
    // Ink at 144 dpi must be about 1.5 times as tall, within 2 pixels, while textWidth stays in
    // layout pixels.
    EXPECT_NEAR(large.height(), small.height() * 1.5, 2.0);
    EXPECT_NEAR(paper.canvas().textWidth("Hg"), plain.canvas().textWidth("Hg"), 1.0)
        << "measured in layout pixels";

    Bitmap enlarged = scaledPaper();
    enlarged.canvas().draw(0, 0, plain);
    // Stretching the unscaled text must not give the same pixels as drawing it at the scaled size.
    EXPECT_FALSE(enlarged.samePixels(paper)) << "the letters are drawn anew, not stretched";
}

TEST_F(ScaledCanvasTest, ALayerLandsPixelForPixel) {
    Bitmap direct = scaledPaper();
    // Both pictures are shifted by the same layout offset.
    for (Bitmap* b : {&paper, &direct}) b->canvas().translate(3, 5); // 4.5, 7.5 display pixels
    direct.canvas().fillRect({0, 0, 7, 3}, orvo::clRed);
    direct.canvas().fillRect({1, 1, 6, 2}, orvo::clBlue);
    Bitmap layer = paper.canvas().layer(7, 3);
    layer.canvas().fillRect({0, 0, 7, 3}, orvo::clRed);
    layer.canvas().fillRect({1, 1, 6, 2}, orvo::clBlue);
    paper.canvas().draw(0, 0, layer);
    // A 7 x 3 layer painted and then drawn at (0, 0) must give the same pixels as painting
    // directly, half-pixel offset included.
    EXPECT_TRUE(paper.samePixels(direct));
}

} // namespace
