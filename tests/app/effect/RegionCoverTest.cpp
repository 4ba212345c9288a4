/*
 * Checks RegionCovered against a table of window layouts over one fixed region, each case saying
 * whether every pixel of the region lies under some window. The cases probe the edges: an exact
 * fit, one pixel short, two halves that meet or leave a gap, and a 10 by 10 hole that only a fifth
 * window closes.
 */
#include "effect/RegionCover.h"

#include <gtest/gtest.h>

namespace orvo::effect {

namespace {

struct Cover {
    const char* name;
    std::vector<Rect> windows;
    bool covered;
};

const Rect kRegion{100, 100, 300, 200};

// The cases show that right and bottom are exclusive: a window ending at 200 and one starting at
// 200 meet, while one starting at 201 leaves column 200 bare. The hole in the four-window case is
// x 150 to 159 and y 150 to 159.
const Cover kCovers[] = {
    {"no window", {}, false},
    {"one window over all of it", {{0, 0, 1024, 768}}, true},
    {"exactly its size", {kRegion}, true},
    {"one pixel short on the right", {{100, 100, 299, 200}}, false},
    {"two halves meeting", {{0, 0, 200, 768}, {200, 0, 1024, 768}}, true},
    {"two halves with a gap of one column", {{0, 0, 200, 768}, {201, 0, 1024, 768}}, false},
    {"four windows around a hole",
     {{0, 0, 1024, 150}, {0, 160, 1024, 768}, {0, 0, 150, 768}, {160, 0, 1024, 768}},
     false},
    {"the same four and one over the hole",
     {{0, 0, 1024, 150}, {0, 160, 1024, 768}, {0, 0, 150, 768}, {160, 0, 1024, 768}, {150, 150, 160, 160}},
     true},
    {"windows elsewhere", {{400, 0, 500, 100}, {0, 300, 1024, 768}}, false},
};

class RegionCoverTest : public ::testing::TestWithParam<Cover> {};

} // namespace

TEST_P(RegionCoverTest, TheRegionIsCoveredOnlyWhenNoPixelShows) {
    EXPECT_EQ(RegionCovered(kRegion, GetParam().windows), GetParam().covered) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Windows, RegionCoverTest, ::testing::ValuesIn(kCovers));

} // namespace orvo::effect
