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

} // namespace
