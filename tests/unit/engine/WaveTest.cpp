// The cell-grid wave: drops and the damped step.
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace orvo::test {
namespace {

// A grid of w x h cells and the cell maps a wave step fills, stepped by a surface that borrows them; a frame
// of (w - 1) x (h - 1) cells has exactly that grid, and pixel mode 0 leaves the pixel maps out.
struct Grid {
    // Grid size in cells. Every map holds w * h int16 values row by row, so cell (x, y) sits at
    // index y * w + x, as at() computes it.
    int32_t w, h;
    // The tests call intact() on these buffers after the surface or RoriveDerFun1 has written to
    // them. The tests expect drops to land in a.
    Guarded<int16_t> a, b, cellA, cellB;
    // Declared after the four buffers, so C++ member initialisation builds the buffers first and
    // their data() pointers already exist when the surface is built.
    water::WaterSurface surface;
    // The counts are cast to size_t before multiplying, so the product is not formed in int32_t. A
    // grid of 41 x 31 cells gives a frame of 40 x 30 cells, each kCellSize pixels across.
    Grid(int32_t w_, int32_t h_)
        : w(w_)
        , h(h_)
        , a((size_t)w_ * h_)
        , b((size_t)w_ * h_)
        , cellA((size_t)w_ * h_)
        , cellB((size_t)w_ * h_)
        , surface((w_ - 1) * water::kCellSize, (h_ - 1) * water::kCellSize, 0,
                  {a.data(), b.data(), cellA.data(), cellB.data()}) {}
    // Returns a reference, so a test can both read and write a cell through it.
    int16_t& at(Guarded<int16_t>& g, int32_t x, int32_t y) { return g[(size_t)y * w + x]; }
    // Once stepping starts, the tests read heights through this pointer instead of through a or b
    // directly.
    const int16_t* current() const { return surface.buffers().waveCurrent; }
    // Program steps until both grids are zero.
    int stepsUntilCalm(int damping, int limit) {
        // Returns the number of steps taken before still() first reports calm. A grid that is
        // already calm returns 0, because still() is checked before the first step.
        for (int n = 0; n < limit; ++n) {
            if (surface.still()) return n;
            surface.stepWave(damping);
        }
        // Reaching this means the water never calmed within the limit. Callers compare against the
        // limit to tell the two outcomes apart.
        return limit;
    }
    // Holds for every value in the buffer. For an empty buffer std::all_of returns true.
    static bool isZero(const Guarded<int16_t>& g) {
        return std::all_of(g.data(), g.data() + g.size(), [](int16_t v) { return v == 0; });
    }
};

// Step cap for stepsUntilCalm. A result equal to it counts as "never calmed".
constexpr int kLimit = 20000;

TEST(Wave, RandomWaterSettlesToExactlyZero) {
    // The fixed seed makes the random heights, and any failure, the same on every run.
    std::mt19937 rng(7);
    for (int damping : {6, 7}) {
        for (int trial = 0; trial < 40; ++trial) {
            // Sizes cycle through many shapes. Trial 0 is 3 x 2, the smallest grid here (a frame
            // of 2 x 1 cells). Trial 16 is 19 x 7, since 16 % 17 = 16 and 16 % 11 = 5.
            Grid g(3 + trial % 17, 2 + trial % 11);
            // The range leaves out -32768, so each height stays within the symmetric int16 range.
            std::uniform_int_distribution<int> v(-32767, 32767);
            for (size_t i = 0; i < g.a.size(); ++i) {
                g.a[i] = (int16_t)v(rng);
                g.b[i] = (int16_t)v(rng);
            }
            // The water must reach exactly zero in both maps, not merely small values, within the
            // cap. This holds for both damping values.
            EXPECT_LT(g.stepsUntilCalm(damping, kLimit), kLimit)
                << "damping " << damping << " trial " << trial;
            EXPECT_TRUE(g.a.intact() && g.b.intact() && g.cellA.intact() && g.cellB.intact());
        }
    }
}

// Ten drops of 2000 on one cell would add up past the int16 maximum. The test expects that cell to
// stop at 32767 and its neighbour to be raised too.
TEST(Wave, RepeatedStrongDropsSaturateInsteadOfWrapping) {
    Grid g(41, 31);
    for (int i = 0; i < 10; ++i) g.surface.addDrop(20, 15, 2000);
    EXPECT_EQ(g.at(g.a, 20, 15), 32767);
    EXPECT_GT(g.at(g.a, 21, 15), 0);
    // Keep forcing the same cell through the wave: heights stay in range and the water still calms.
    for (int n = 0; n < 300; ++n) {
        g.surface.addDrop(20, 15, 2000);
        g.surface.stepWave(6);
        // On each of the 300 forced steps, every height must stay at or above -32767.
        for (size_t i = 0; i < g.a.size(); ++i) ASSERT_GE(g.current()[i], -32767);
    }
    EXPECT_LT(g.stepsUntilCalm(6, kLimit), kLimit);
}

// The drop sits at the middle of a long 70 x 9 grid. Both runs must calm within the cap, and
// damping 7 must take strictly more steps than damping 6.
TEST(Wave, HigherDampingNumberRingsLonger) {
    int steps[2];
    for (int i = 0; i < 2; ++i) {
        Grid g(70, 9);
        g.surface.addDrop(35, 4, 60);
        steps[i] = g.stepsUntilCalm(6 + i, kLimit);
    }
    EXPECT_LT(steps[0], steps[1]);
    EXPECT_LT(steps[1], kLimit);
}

TEST(Wave, DropIsRoundAndScalesWithStrength) {
    Grid weak(21, 21), strong(21, 21);
    RoriveDerFun1(weak.a.data(), 10, 10, 100, 21, 21);
    RoriveDerFun1(strong.a.data(), 10, 10, 1000, 21, 21);
    // A tenfold strength must raise the centre cell more than five times as high.
    EXPECT_GT(strong.at(strong.a, 10, 10), 5 * weak.at(weak.a, 10, 10));
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 21; ++x) {
            const int16_t v = strong.at(strong.a, x, y);
            // The splash must be the same mirrored across x = 10 and with x and y swapped.
            EXPECT_EQ(v, strong.at(strong.a, 20 - x, y));
            EXPECT_EQ(v, strong.at(strong.a, y, x));
            // d2 is the squared distance from the centre. Cells at d2 >= 9 (three or more cells
            // away) must stay zero. Cells at d2 <= 4 must be raised. The ring in between, for
            // example (12, 12) with d2 = 8, is not checked.
            const int d2 = (x - 10) * (x - 10) + (y - 10) * (y - 10);
            if (d2 >= 9) {
                EXPECT_EQ(v, 0) << x << "," << y;
            } else if (d2 <= 4) {
                EXPECT_GT(v, 0) << x << "," << y;
            }
        }
}

// The wave keeps the splash's mirror symmetries, and so do the slope maps (with the sign flipped).
TEST(Wave, CentredDropStaysSymmetric) {
    constexpr int32_t n = 31;
    Grid g(n, n);
    g.surface.addDrop(15, 15, 1500);
    for (int step = 0; step < 25; ++step) {
        g.surface.stepWave(6);
        const int16_t* cur = g.current();
        for (int32_t y = 0; y < n; ++y)
            for (int32_t x = 0; x < n; ++x) {
                // i is the cell itself, mx is its mirror across the vertical middle line, and t is
                // its transpose.
                const size_t i = (size_t)y * n + x, mx = (size_t)y * n + (n - 1 - x), t = (size_t)x * n + y;
                ASSERT_EQ(cur[i], cur[mx]);
                ASSERT_EQ(cur[i], cur[t]);
                // A left-right mirror flips the sign of cellA.
                ASSERT_EQ(g.cellA[i], -g.cellA[mx]);
                // cellA at a cell must equal cellB at the transposed cell, shifted right by 3.
                ASSERT_EQ(g.cellA[i], g.cellB[t] >> 3);
            }
    }
}

TEST(Wave, DropsOutsideTheGridChangeNothing) {
    // Each point lies outside the 9 x 6 grid, from one past an edge out to the extreme int32_t
    // values. The whole buffer must stay zero.
    const int32_t cells[][2] = {
        {-1, 0}, {0, -1}, {9, 0}, {0, 6}, {-100000, 3}, {3, 100000}, {INT32_MIN, INT32_MAX}};
    for (const auto& c : cells) {
        Grid g(9, 6);
        RoriveDerFun1(g.a.data(), c[0], c[1], 2000, g.w, g.h);
        EXPECT_TRUE(Grid::isZero(g.a)) << c[0] << "," << c[1];
        EXPECT_TRUE(g.a.intact());
    }
}

TEST(Wave, DropsAtTheEdgesAreClipped) {
    // The four corner cells of the 9 x 6 grid. Part of each splash falls outside the grid, yet the
    // corner itself must still rise.
    for (int32_t x : {0, 8})
        for (int32_t y : {0, 5}) {
            Grid g(9, 6);
            RoriveDerFun1(g.a.data(), x, y, 2000, g.w, g.h);
            EXPECT_GT(g.at(g.a, x, y), 0);
            EXPECT_TRUE(g.a.intact());
        }
    // In a 1 x 1 grid only the centre cell of the splash is inside.
    Grid one(1, 1);
    RoriveDerFun1(one.a.data(), 0, 0, 2000, 1, 1);
    EXPECT_GT(one.a[0], 0);
    EXPECT_TRUE(one.a.intact());
}

} // namespace
} // namespace orvo::test
