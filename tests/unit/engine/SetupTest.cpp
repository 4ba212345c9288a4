// Frame sizes the engine takes or refuses.
#include "roriveder.h"

#include <gtest/gtest.h>

namespace {

TEST(Setup, PixelModeForServableSizes) {
    // Fun8 runs once here before any size is asked for, so every query in this test follows it.
    RoriveDerFun8();
    // The sizes run from a single pixel up to a 32767-pixel side, with 7680x4320 as the largest
    // area listed.
    const int32_t sizes[][2] = {{1, 1}, {560, 64}, {1920, 1080}, {7680, 4320}, {32767, 1}};
    for (const auto& s : sizes) {
        const int32_t mode = RoriveDerFun7(s[0], s[1], RORIVEDER_CODE);
        EXPECT_TRUE(mode == 1 || mode == 2) << s[0] << "x" << s[1];
        // The same size must give the same mode when it is asked for a second time.
        EXPECT_EQ(mode, RoriveDerFun7(s[0], s[1], RORIVEDER_CODE)) << "cached per size";
    }
}

TEST(Setup, RefusesWhatItCannotServe) {
    // Every entry must give 0: zero, negative and INT32_MIN sides, a side past 32767, two sides
    // each under that limit but with too large an area, and a wrong code with an ordinary size.
    const int32_t refused[][3] = {{0, 10, RORIVEDER_CODE},        {10, 0, RORIVEDER_CODE},
                                  {-5, 10, RORIVEDER_CODE},       {10, INT32_MIN, RORIVEDER_CODE},
                                  {40000, 10, RORIVEDER_CODE},    {30000, 30000, RORIVEDER_CODE},
                                  {INT32_MAX, 1, RORIVEDER_CODE}, {640, 480, 1234}};
    for (const auto& r : refused) EXPECT_EQ(RoriveDerFun7(r[0], r[1], r[2]), 0) << r[0] << "x" << r[1];
}

} // namespace
