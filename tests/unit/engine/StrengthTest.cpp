// Drop strengths at both ends: the title preview's pointer drops must show, the strongest desktop drops
// must bend the picture without tearing it.
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvo::test {
namespace {

// Worst-case pixel shifts over a frame, in whole pixels.
struct ShiftStats {
    int largest = 0; // whole pixels, either axis
    int jump = 0;    // between neighbouring pixels, either axis
};

// The pixel shifts of a session, over the rows the maps cover.
ShiftStats shiftStats(const Session& s) {
    ShiftStats st;
    // Only the rows that grid cells cover are checked, (gh - 1) * 8 of them. A height of 200 gives
    // gh 26 and all 200 rows. A one-row grid still checks row 0.
    const int32_t rows = s.gh > 1 ? (s.gh - 1) * 8 : 1;
    const std::vector<uint16_t> shifts = s.shifts();
    // Each 16-bit shift holds dx in its low byte and dy in its high byte, each read as a signed
    // byte. For example, 0xFE03 gives dx 3 and dy -2.
    auto dx = [&](int32_t x, int32_t y) { return (int)(int8_t)(shifts[(size_t)y * s.w + x] & 0xff); };
    auto dy = [&](int32_t x, int32_t y) { return (int)(int8_t)(shifts[(size_t)y * s.w + x] >> 8); };
    for (int32_t y = 0; y < rows; ++y)
        for (int32_t x = 0; x < s.w; ++x) {
            st.largest = std::max({st.largest, std::abs(dx(x, y)), std::abs(dy(x, y))});
            // Each pixel is compared with its neighbours to the right and below, so every
            // neighbouring pair is seen once.
            if (x + 1 < s.w)
                st.jump =
                    std::max({st.jump, std::abs(dx(x + 1, y) - dx(x, y)), std::abs(dy(x + 1, y) - dy(x, y))});
            if (y + 1 < rows)
                st.jump =
                    std::max({st.jump, std::abs(dx(x, y + 1) - dx(x, y)), std::abs(dy(x, y + 1) - dy(x, y))});
        }
    return st;
}

TEST(Strength, TitleDropsRippleVisiblyButGently) {
    struct Case {
        int32_t strength;
        int minMovingFrames, maxShift;
    } cases[] = {{8, 5, 3}, {20, 10, 3}, {60, 20, 8}};
    for (const Case& c : cases) {
        Session s(560, 64);
        s.drop(35, 4, c.strength);
        int moving = 0, largest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            // The second argument is the damping, 7 here, as in the loop below.
            s.waveStep(1, 7);
            s.renderTitle();
            // A frame counts as moving when its target differs from the source.
            moving += !s.targetIsSource();
            largest = std::max(largest, shiftStats(s).largest);
        }
        EXPECT_GE(moving, c.minMovingFrames) << "strength " << c.strength;
        EXPECT_LE(largest, c.maxShift) << "strength " << c.strength;
        EXPECT_GE(largest, 1) << "strength " << c.strength;
    }
}

TEST(Strength, StrongestDropsBendWithoutTearing) {
    enum Pattern { OneSpot, Alternating, Scattered, Cluster };
    for (Pattern p : {OneSpot, Alternating, Scattered, Cluster})
        for (int32_t damping : {6, 7}) {
            Session s(320, 200);
            ShiftStats worst;
            // 300 steps of drops per pattern. OneSpot hits one cell every step, Alternating flips
            // sign between two neighbours, Scattered hits every third step, and Cluster adds three
            // drops per step, one at 4096.
            for (int step = 0; step < 300; ++step) {
                if (p == OneSpot) s.drop(20, 12, 2000);
                if (p == Alternating) s.drop(20 + step % 2, 12, step % 2 ? 2000 : -2000);
                if (p == Scattered && step % 3 == 0) s.drop((step * 7) % s.gw, (step * 5) % s.gh, 2000);
                if (p == Cluster) {
                    s.drop(20, 12, 2000);
                    s.drop(24, 12, 2000);
                    s.drop(22, 15, 4096);
                }
                s.waveStep(1, damping);
                const ShiftStats st = shiftStats(s);
                worst.largest = std::max(worst.largest, st.largest);
                worst.jump = std::max(worst.jump, st.jump);
            }
            // These limits must hold at every step, taken as the worst over all 300 steps.
            EXPECT_LE(worst.largest, 32) << "pattern " << p << " damping " << damping;
            EXPECT_LE(worst.jump, 8) << "pattern " << p << " damping " << damping;
            EXPECT_TRUE(s.guardsIntact());
        }
}

} // namespace
} // namespace orvo::test
