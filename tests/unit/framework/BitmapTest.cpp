// Bitmap memory layout, resizing and file round trips.
#include "framework/Bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>

namespace {

using orvo::Bitmap;
using orvo::Color;
using orvo::Rect;
using orvo::rgb;

// Gives each pixel its own colour, so a pixel moved, dropped or swapped between channels shows up
// in comparisons.
Color patternAt(int x, int y) {
    return rgb(x * 20 + 1, y * 30 + 2, (x + y) * 7 + 3);
}

Bitmap patterned(int w, int h, int bpp) {
    Bitmap b(w, h, bpp);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, patternAt(x, y));
    return b;
}

// Reads four bytes as a little-endian value. The top byte is cast to uint32_t before the 24-bit
// shift, so the shift does not go through a signed int.
uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (uint32_t(d[at + 3]) << 24);
}

TEST(Bitmap, RowStrideIsPaddedToFourBytes) {
    // Each case is {width, bits per pixel, expected stride}. For example, 5 pixels at 24 bits is
    // 15 bytes, padded to 16. 3 pixels is 9, padded to 12. At 32 bits a row is already a multiple
    // of 4, so 5 pixels is 20. A width of 0 gives 0.
    const int cases[][3] = {{5, 24, 16}, {1, 24, 4},  {4, 24, 12}, {3, 24, 12},
                            {8, 24, 24}, {5, 32, 20}, {1, 32, 4},  {0, 24, 0}};
    for (const auto& c : cases) {
        Bitmap b(c[0], 2, c[1]);
        EXPECT_EQ(b.stride(), c[2]) << c[0] << " wide at " << c[1] << " bits";
        EXPECT_EQ(b.view().stride, c[2]);
    }
}

// Memory holds rows bottom-up with blue first, so row 2 of 3 (the bottom) starts at bits(). The
// top row starts two strides later.
TEST(Bitmap, MemoryStartsWithTheBottomRow) {
    for (int bpp : {24, 32}) {
        Bitmap b(5, 3, bpp);
        b.setPixel(0, 2, rgb(10, 20, 30)); // bottom-left
        b.setPixel(4, 0, rgb(40, 50, 60)); // top-right
        const uint8_t* bottom = b.bits();
        EXPECT_EQ(bottom[0], 30) << "blue first";
        EXPECT_EQ(bottom[1], 20);
        EXPECT_EQ(bottom[2], 10);
        EXPECT_EQ(b.scanLine(2), b.bits());
        EXPECT_EQ(b.scanLine(0), b.bits() + 2 * b.stride()) << "scanLine(0) is the top row";
        // Skips 4 pixels of bpp / 8 bytes each to reach the top-right pixel.
        const uint8_t* topRight = b.scanLine(0) + 4 * (bpp / 8);
        EXPECT_EQ(topRight[0], 60);
        EXPECT_EQ(topRight[2], 40);
        EXPECT_EQ(b.view().bits, b.bits());
        EXPECT_EQ(b.view().bitsPerPixel, bpp);
    }
}

TEST(Bitmap, FillRectPaintsOnlyItsPartOfThePicture) {
    // The rectangles cover the inside, rectangles hanging over an edge, one starting past the
    // right edge, a zero-width one and the whole picture. Each pixel is compared against
    // Rect::contains, with everything else keeping its pattern.
    const Rect cases[] = {{1, 1, 4, 3}, {-2, -1, 2, 9}, {3, 2, 40, 40},
                          {0, 0, 5, 4}, {2, 2, 2, 3},   {6, 0, 9, 4}};
    for (int bpp : {24, 32}) {
        for (const Rect& r : cases) {
            Bitmap b = patterned(5, 4, bpp);
            b.fillRect(r, rgb(1, 2, 3));
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 5; ++x)
                    EXPECT_EQ(b.pixel(x, y), r.contains({x, y}) ? rgb(1, 2, 3) : patternAt(x, y))
                        << bpp << " bits, rect " << r.left << "," << r.top << "," << r.right << ","
                        << r.bottom << " at " << x << "," << y;
        }
    }
}

// Growing must keep the old pixels at the top left and fill the new ones with 0. Shrinking must
// keep the top-left 3 x 2.
TEST(Bitmap, SetSizeKeepsTheTopLeft) {
    for (int bpp : {24, 32}) {
        Bitmap b = patterned(5, 4, bpp);
        b.setSize(7, 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(b.pixel(x, y), x < 5 && y < 4 ? patternAt(x, y) : 0)
                    << x << "," << y << " @" << bpp;
        b.setSize(3, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(b.pixel(x, y), patternAt(x, y)) << x << "," << y;
        // At a width of 3, both depths give 12: 9 bytes padded to 12 at 24 bits, and 12 bytes
        // exactly at 32 bits.
        EXPECT_EQ(b.stride(), 12) << "stride follows the new width";
    }
}

// The points lie one pixel outside each side. Writes there must change nothing inside the picture.
TEST(Bitmap, OutsidePixelsReadBlackAndIgnoreWrites) {
    Bitmap b(2, 2, 24);
    b.fill(orvo::clWhite);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        b.setPixel(x, y, orvo::clRed);
        EXPECT_EQ(b.pixel(x, y), 0u);
    }
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(b.pixel(x, y), orvo::clWhite);
}

TEST(Bitmap, DepthChangeKeepsPixels) {
    Bitmap b = patterned(5, 3, 32);
    b.setBitsPerPixel(24);
    // 5 pixels at 24 bits is 15 bytes, padded to 16.
    EXPECT_EQ(b.stride(), 16);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(b.pixel(x, y), patternAt(x, y));
    // Any depth other than 24 or 32 must leave the depth unchanged.
    b.setBitsPerPixel(16); // refused
    EXPECT_EQ(b.bitsPerPixel(), 24);
}

TEST(Bitmap, CopiesAreIndependent) {
    // Both copy construction and copy assignment must give their own pixels, unaffected by a later
    // write to the source.
    Bitmap a = patterned(3, 3, 24);
    Bitmap b(a);
    Bitmap c;
    c = a;
    a.setPixel(1, 1, orvo::clBlack);
    EXPECT_EQ(b.pixel(1, 1), patternAt(1, 1));
    EXPECT_EQ(c.pixel(1, 1), patternAt(1, 1));
    EXPECT_EQ(c.bitsPerPixel(), 24);
}

TEST(Bitmap, BmpFileRoundTrip) {
    for (int bpp : {24, 32}) {
        const Bitmap source = patterned(5, 3, bpp);
        const std::vector<uint8_t> file = source.saveToBmp();
        // The file must hold a 54-byte header plus 3 rows of 16 bytes (5 pixels x 3 bytes,
        // padded). Even the 32-bit source is saved at 24 bits, as the check of file[28] shows.
        ASSERT_EQ(file.size(), 54u + 16 * 3);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        // BMP header fields: file size at 2, pixel data offset at 10, width at 18, height at 22
        // and bit count at 28.
        EXPECT_EQ(le32(file, 2), file.size());
        EXPECT_EQ(le32(file, 10), 54u);
        EXPECT_EQ(le32(file, 18), 5u);
        EXPECT_EQ(le32(file, 22), 3u) << "positive height: rows bottom-up";
        EXPECT_EQ(file[28], 24);
        // First stored pixel is the bottom-left one, blue first.
        EXPECT_EQ(file[54], orvo::blueOf(patternAt(0, 2)));
        // Offset 56 is the third byte of the first pixel, which is red in blue-green-red order.
        EXPECT_EQ(file[56], orvo::redOf(patternAt(0, 2)));

        Bitmap loaded;
        ASSERT_TRUE(
            loaded.loadFromData(std::string_view(reinterpret_cast<const char*>(file.data()), file.size())));
        ASSERT_EQ(loaded.width(), 5);
        ASSERT_EQ(loaded.height(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) EXPECT_EQ(loaded.pixel(x, y), patternAt(x, y)) << x << "," << y;
    }
}

TEST(Bitmap, UndecodableDataLeavesThePictureAlone) {
    Bitmap b = patterned(2, 2, 24);
    // The inputs are empty data, a bare two-byte magic and plain text. Each must fail and leave
    // the 2 x 2 picture as it was.
    for (std::string_view junk :
         {std::string_view(), std::string_view("BM"), std::string_view("not a picture")}) {
        EXPECT_FALSE(b.loadFromData(junk));
        EXPECT_EQ(b.width(), 2);
        EXPECT_EQ(b.pixel(1, 1), patternAt(1, 1));
    }
}

// A 24-bit BMP of that size, its pixel rows present (zero) or left out.
std::string bmpHeader(int32_t w, int32_t h, bool withPixels) {
    // Rounds the row bytes up to a multiple of 4, so 3 pixels give 9 bytes and then 12. A negative
    // width is cast to uint32_t, and so is its header field.
    const uint32_t stride = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    const uint32_t pixels = withPixels ? stride * static_cast<uint32_t>(h) : 0;
    // Without pixels, the data is only the 54-byte header while still claiming the full size.
    std::string out(54 + pixels, '\0');
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>(v >> (8 * i));
    };
    out[0] = 'B', out[1] = 'M';
    put(2, 54 + pixels, 4);
    put(10, 54, 4);
    // The info header size is 40, planes is 1 (2 bytes) and the bit count is 24 (2 bytes). All
    // fields are little-endian.
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(w), 4);
    put(22, static_cast<uint32_t>(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return out;
}

// The PNG signature and a header chunk: all a decoder needs to learn the size it would allocate.
std::string pngHeader(uint32_t w, uint32_t h) {
    // The length 16 is passed explicitly so std::string keeps the embedded zero bytes.
    std::string out("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width and height are written big-endian, most significant byte first.
    for (uint32_t v : {w, h})
        for (int i = 3; i >= 0; --i) out += static_cast<char>(v >> (8 * i));
    out += std::string("\x08\x02\0\0\0", 5); // 8-bit RGB
    out += std::string(4, '\0');             // checksum
    return out;
}

TEST(Bitmap, PicturesPastTheSizeLimitsAreRefusedLikeAnyBadPicture) {
    // The cases at exactly this side must load, and one past it must fail.
    const int side = Bitmap::kMaxLoadSide;
    struct Case {
        const char* what;
        std::string data;
        bool loads;
    };
    // Beyond the side limit, cases include areas too large even with each side allowed, such as
    // 8192 x 8193 (just over 2^26 pixels). Other cases are headers that promise more rows than the
    // data holds, a header cut off at byte 29 inside the bit count field, and PNG data that cannot
    // fill the declared size.
    const Case cases[] = {
        {"widest BMP", bmpHeader(side, 1, true), true},
        {"tallest BMP", bmpHeader(1, side, true), true},
        {"BMP one column too wide", bmpHeader(side + 1, 1, true), false},
        {"BMP one row too tall", bmpHeader(1, side + 1, true), false},
        {"BMP of too many pixels, no rows", bmpHeader(8192, 8193, false), false},
        {"BMP of gigabytes, no rows", bmpHeader(18000, 18000, false), false},
        {"BMP of negative width", bmpHeader(-16, 4, false), false},
        {"BMP within the limits whose rows are cut short", bmpHeader(8960, 4097, false), false},
        {"BMP one row short", bmpHeader(3, 2, true).substr(0, 54 + 12), false},
        {"BMP whose header is cut short", bmpHeader(2049, 14080, false).substr(0, 29), false},
        {"PNG one column too wide", pngHeader(side + 1, 1), false},
        {"PNG of too many pixels", pngHeader(8192, 8193), false},
        {"PNG of the widest size a header holds", pngHeader(0x7FFFFFFF, 0x7FFFFFFF), false},
        {"PNG within the limits whose data cannot inflate to its pixels",
         pngHeader(8000, 8000) + std::string("\0\0\0\x02IDAT\x78\x9c\0\0\0\0", 14), false},
        {"PNG whose data chunk claims 2 GB",
         pngHeader(4, 4) + std::string("\x7f\xff\xff\xf0IDAT\x78\x9c", 10), false},
    };
    for (const Case& c : cases) {
        // A fresh patterned picture for each case, so a refused load can be checked for leaving it
        // unchanged.
        Bitmap b = patterned(2, 2, 24);
        EXPECT_EQ(b.loadFromData(c.data), c.loads) << c.what;
        // A successful load replaces the picture, so only failures are checked for leaving it
        // alone.
        if (c.loads) continue;
        EXPECT_EQ(b.width(), 2) << c.what << ": the picture is left alone";
        EXPECT_EQ(b.pixel(1, 1), patternAt(1, 1)) << c.what;
    }
}

TEST(Bitmap, SizesWhoseBytesOverflowAreRefusedBeforeAllocating) {
    // At 32 bits, 0x20000000 pixels is 2^31 bytes, already past INT32_MAX. The other two sizes
    // reach well beyond that. Each must throw std::bad_alloc and keep the 2 x 2 picture with
    // stride 8 (2 x 4 bytes).
    const int cases[][2] = {{0x7FFFFFFF, 1}, {0x20000000, 1}, {0x10000000, 0x10000000}};
    for (const auto& c : cases) {
        Bitmap b(2, 2, 32);
        EXPECT_THROW(b.setSize(c[0], c[1]), std::bad_alloc) << c[0] << "x" << c[1];
        EXPECT_EQ(b.width(), 2) << "the old size stays";
        EXPECT_EQ(b.stride(), 8);
    }
}

} // namespace
