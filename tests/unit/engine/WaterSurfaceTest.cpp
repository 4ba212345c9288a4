// The water surface itself: owned buffers behave like borrowed ones, the grids take turns, and a surface
// can be told to forget what it last rendered.
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace orvo::test {
namespace {

using water::WaterSurface;
using water::WaveLines;

TEST(WaterSurface, OwningAndBorrowingSurfacesGiveTheSameFrames) {
    for (int mode : {1, 2})
        for (const auto& z : {std::pair{203, 79}, std::pair{560, 64}, std::pair{15, 1}}) {
            // The session lends its buffers to a surface, while owned allocates its own. Both must
            // give the same frames from the same calls.
            Session borrowed(z.first, z.second, 4);
            WaterSurface first = WaterSurface::owning(z.first, z.second, mode);
            WaterSurface owned = std::move(first); // its buffers move with it
            // After the move only owned reaches the buffers, and first reports empty.
            EXPECT_TRUE(first.empty()) << "nothing left to reach them through";
            // A copy of the session's source, so the owned surface reads the same picture from
            // separate memory.
            const std::vector<uint8_t> source(borrowed.source.data(),
                                              borrowed.source.data() + borrowed.source.size());
            std::vector<uint8_t> target(source.size());
            WaterSurface& lent = borrowed.surface(mode);
            ASSERT_EQ(owned.gridWidth(), lent.gridWidth());
            ASSERT_EQ(owned.gridHeight(), lent.gridHeight());
            for (int step = 0; step < 30; ++step) {
                // Steps 1, 4, 7 and so on pass line maps. In mode 1, steps 4, 9, 14 and so on
                // render the banner instead, so on step 4 the banner replaces the mixed render.
                const bool mixed = step % 3 == 1, banner = mode == 1 && step % 5 == 4;
                borrowed.lines(step * 19, 50, 70, 1.3);
                const WaveLines lines =
                    mixed ? WaveLines{borrowed.colA.data(), borrowed.zeroRow.data()} : WaveLines{};
                for (WaterSurface* s : {&lent, &owned}) {
                    if (step % 6 == 0)
                        s->addDrop((step * 7) % s->gridWidth(), (step * 3) % s->gridHeight(), 1500);
                    s->advance(6, lines);
                    uint8_t* out = s == &lent ? borrowed.target.data() : target.data();
                    const uint8_t* in = s == &lent ? borrowed.source.data() : source.data();
                    if (banner)
                        s->renderBanner(in, out);
                    else
                        s->render(in, out, lines);
                }
                ASSERT_EQ(0, std::memcmp(borrowed.target.data(), target.data(), target.size()))
                    << z.first << "x" << z.second << " mode " << mode << " step " << step;
                // The surfaces must also agree on whether the water is still.
                ASSERT_EQ(lent.still(), owned.still());
            }
            EXPECT_TRUE(borrowed.guardsIntact());
        }
}

TEST(WaterSurface, AnEmptySurfaceDoesNothing) {
    WaterSurface none;
    // The target starts at 9 and must keep that value after a drop, a step and both renders on an
    // empty surface.
    const std::vector<uint8_t> source(64, 7);
    std::vector<uint8_t> target(64, 9);
    none.addDrop(0, 0, 2000);
    none.advance(6);
    none.render(source.data(), target.data());
    none.renderBanner(source.data(), target.data());
    none.clear();
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(none.still());
    EXPECT_EQ(target, std::vector<uint8_t>(64, 9));
}

// The step writes the next state over the previous grid, which then becomes the current one.
TEST(WaterSurface, AWaveStepExchangesTheGrids) {
    Session s(64, 48);
    WaterSurface& water = s.surface(1);
    water.addDrop(4, 3, 1500);
    // The first drop lands in the current grid, gridA, and this one in the previous grid, gridB,
    // as the checks below confirm.
    water.addDrop(2, 2, 900, water::WaveGrid::Previous);
    ASSERT_NE(s.gridA[3 * s.gw + 4], 0);
    ASSERT_NE(s.gridB[2 * s.gw + 2], 0);
    const std::vector<int16_t> was(s.gridA.data(), s.gridA.data() + s.gridA.size());
    // After one step B is current and A is previous, with A unchanged. A second step swaps them
    // back.
    water.stepWave(6);
    EXPECT_EQ(water.buffers().waveCurrent, s.gridB.data());
    EXPECT_EQ(water.buffers().wavePrevious, s.gridA.data());
    EXPECT_TRUE(std::equal(was.begin(), was.end(), s.gridA.data())) << "the old current grid is kept";
    water.stepWave(6);
    EXPECT_EQ(water.buffers().waveCurrent, s.gridA.data());
    // The drops keep the water moving until clear, after which still reports true.
    EXPECT_FALSE(water.still());
    water.clear();
    EXPECT_TRUE(water.still());
}

// Still areas are left alone by the renders, so a new source only shows there once the shifts are forgotten.
TEST(WaterSurface, ForgottenShiftsLetANewSourceShowEverywhere) {
    for (int mode : {1, 2}) {
        const int32_t w = 96, h = 64;
        WaterSurface water = WaterSurface::owning(w, h, mode);
        const size_t bytes = (size_t)strideOf(w) * h;
        std::vector<uint8_t> before(bytes, 0x20), after(bytes, 0xC0), target(bytes);
        water.addDrop(6, 4, 1500);
        // Steps until the drop has died out, capped at 5000 steps.
        for (int step = 0; step < 5000 && !water.still(); ++step) {
            water.advance(6);
            water.render(before.data(), target.data());
        }
        ASSERT_TRUE(water.still());
        // A few more steps once the water is still, so the target settles on the old picture.
        for (int step = 0; step < 4; ++step) {
            water.advance(6);
            water.render(before.data(), target.data());
        }
        ASSERT_EQ(target, before) << "mode " << mode;
        water.advance(6);
        // The source changes to 0xC0, but the surface is still, so the target keeps 0x20.
        water.render(after.data(), target.data());
        EXPECT_EQ(target, before) << "mode " << mode << ": still areas keep the old picture";
        // After the shifts are forgotten, the next render takes every pixel from the new source.
        water.forgetShifts();
        water.advance(6);
        water.render(after.data(), target.data());
        EXPECT_EQ(target, after) << "mode " << mode;
    }
}

} // namespace
} // namespace orvo::test
