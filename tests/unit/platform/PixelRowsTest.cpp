// Widening three-byte pixels to four: short and long rows, any alignment, and nothing read or written
// past the row (each load takes four bytes for three).
#include "platform/PixelRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(WidenPixels, MatchesPixelByPixelForEveryLengthAndAlignment) {
    for (int offset = 0; offset < 4; ++offset) {
        for (int count = 0; count <= 40; ++count) {
            // The input ends exactly where the row does, so a read past it is seen by the sanitizers.
            const size_t inBytes = static_cast<size_t>(count) * 3 + offset;
            std::unique_ptr<uint8_t[]> in(new uint8_t[inBytes > 0 ? inBytes : 1]);
            for (size_t b = 0; b < inBytes; ++b) in[b] = static_cast<uint8_t>(b * 37 + count);
            const uint8_t* pixels = in.get() + offset;
            std::vector<uint8_t> out(static_cast<size_t>(count) * 4 + 8, 0xAB);

            orvo::widenPixels(pixels, out.data(), count);

            for (int i = 0; i < count; ++i) {
                SCOPED_TRACE(testing::Message()
                             << "count " << count << " offset " << offset << " pixel " << i);
                EXPECT_EQ(out[i * 4 + 0], pixels[i * 3 + 0]);
                EXPECT_EQ(out[i * 4 + 1], pixels[i * 3 + 1]);
                EXPECT_EQ(out[i * 4 + 2], pixels[i * 3 + 2]);
                EXPECT_EQ(out[i * 4 + 3], 0);
            }
            for (size_t b = static_cast<size_t>(count) * 4; b < out.size(); ++b)
                ASSERT_EQ(out[b], 0xAB) << "written past the row: count " << count << " byte " << b;
        }
    }
}

// Each streaming way writes whole lines from the first boundary of the row on (16 or 64 bytes): every
// place of the row within a line, lengths around the sixteen pixels a line holds, and pixel starts off the
// four-byte grid, where it cannot stream at all.
TEST(WidenPixelsStreaming, EveryWayMatchesPixelByPixelForEveryLengthAndLinePlace) {
    for (const orvo::detail::WidenWay& way : orvo::detail::widenStreamingWays()) {
        for (int outOffset = 0; outOffset < 68; outOffset += outOffset < 64 ? 4 : 1) {
            for (int inOffset : {0, 1}) {
                for (int count = 0; count <= 70; ++count) {
                    const size_t inBytes = static_cast<size_t>(count) * 3 + inOffset;
                    std::unique_ptr<uint8_t[]> in(new uint8_t[inBytes > 0 ? inBytes : 1]);
                    for (size_t b = 0; b < inBytes; ++b) in[b] = static_cast<uint8_t>(b * 41 + count + 3);
                    const uint8_t* pixels = in.get() + inOffset;
                    const size_t outBytes = static_cast<size_t>(count) * 4 + 8;
                    // Aligned to a line, then moved by the offset, with guard bytes on both sides.
                    std::vector<uint8_t> memory(outBytes + 64 + 64 + 8, 0xAB);
                    const uintptr_t base =
                        (reinterpret_cast<uintptr_t>(memory.data()) + 8 + 63) & ~uintptr_t{63};
                    uint8_t* out = reinterpret_cast<uint8_t*>(base) + outOffset;

                    way.widen(pixels, out, count);

                    for (int i = 0; i < count; ++i) {
                        SCOPED_TRACE(testing::Message()
                                     << way.name << " count " << count << " in offset " << inOffset
                                     << " out offset " << outOffset << " pixel " << i);
                        ASSERT_EQ(out[i * 4 + 0], pixels[i * 3 + 0]);
                        ASSERT_EQ(out[i * 4 + 1], pixels[i * 3 + 1]);
                        ASSERT_EQ(out[i * 4 + 2], pixels[i * 3 + 2]);
                        ASSERT_EQ(out[i * 4 + 3], 0);
                    }
                    for (uint8_t* b = memory.data(); b < out; ++b)
                        ASSERT_EQ(*b, 0xAB) << way.name << " wrote before the row: count " << count;
                    for (uint8_t* b = out + static_cast<size_t>(count) * 4; b < memory.data() + memory.size();
                         ++b)
                        ASSERT_EQ(*b, 0xAB) << way.name << " wrote past the row: count " << count
                                            << " out offset " << outOffset;
                }
            }
        }
    }
}

} // namespace
