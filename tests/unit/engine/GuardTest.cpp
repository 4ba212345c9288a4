// Every function on every buffer stays inside what it was given, from 1x1 to full HD.
#include "EngineHarness.h"

#include <gtest/gtest.h>

namespace orvo::test {
namespace {

struct Size {
    int32_t w, h;
};

class Guards : public ::testing::TestWithParam<Size> {};

TEST_P(Guards, AllCallSequencesStayInsideTheirBuffers) {
    const Size z = GetParam();
    Session s(z.w, z.h, 3);
    // Corners, the centre and two cells just outside the grid, so drops off the edge are exercised
    // too.
    const int32_t edges[][2] = {{0, 0}, {s.gw - 1, s.gh - 1}, {s.gw / 2, s.gh / 2}, {-1, 0}, {s.gw, s.gh}};
    for (int step = 0; step < 6; ++step) {
        for (const auto& e : edges) s.drop(e[0], e[1], 2000);
        for (int mode : {1, 2}) {
            // Damping alternates between 6 and 7 from step to step.
            s.waveStep(mode, step % 2 ? 7 : 6);
            s.renderMouse(mode);
            ASSERT_TRUE(s.guardsIntact()) << "mouse mode " << mode;
        }
        s.renderTitle();
        // Each step changes the phase, frequency and perspective, so the lines differ every time.
        s.lines(step * 130, 1 + step * 20, 100, 0.5 + step * 0.3);
        for (Dir d : {Dir::TopDown, Dir::BottomUp, Dir::LeftRight, Dir::RightLeft}) {
            s.renderAuto(d);
            s.renderMixed(1, d);
            s.renderMixed(2, d);
        }
        ASSERT_TRUE(s.guardsIntact()) << "step " << step;
    }
    EXPECT_GE(water::pixelModeFor(z.w, z.h), 1);
}

// The sizes cover a single pixel, frames just under and over one 8-pixel cell, one-row and
// one-column frames, a width and height that are not multiples of 8, and full HD.
INSTANTIATE_TEST_SUITE_P(Sizes, Guards,
                         ::testing::Values(Size{1, 1}, Size{7, 7}, Size{9, 9}, Size{15, 1}, Size{1, 23},
                                           Size{1001, 501}, Size{1920, 1080}),
                         [](const auto& info) {
                             // Test names read like "1920x1080".
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

} // namespace
} // namespace orvo::test
