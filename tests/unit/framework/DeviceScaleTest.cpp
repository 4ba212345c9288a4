// Layout coordinates on a scaled display: edges shared, every pixel owned by exactly one layout unit.
#include "framework/DeviceScale.h"

#include <gtest/gtest.h>

namespace {

using orvo::DeviceScale;
using orvo::Point;
using orvo::Rect;

// Each unit v spans pixels x(v) up to but not including x(v + 1), and those spans must run back to
// back. No span may be narrower than floor(dpi/96) or wider than ceil(dpi/96). Every pixel inside
// a span must map back to v. At 120 dpi this means each unit covers one or two pixels.
TEST(DeviceScaleTest, LayoutUnitsTileThePixelsAndEachPixelMapsBack) {
    // The last two cases carry a nonzero second member, so the tiling is also checked away from a
    // zero origin.
    const DeviceScale cases[] = {{96, {}},  {120, {}},      {144, {}},      {168, {}},
                                 {192, {}}, {144, {7, -3}}, {120, {-11, 5}}};
    for (const DeviceScale& s : cases)
        for (int v = -40; v < 40; ++v) {
            const int from = s.x(v), to = s.x(v + 1);
            EXPECT_GE(to - from, s.dpi / 96) << "dpi " << s.dpi << " unit " << v;
            // (s.dpi + 95) / 96 is the ceiling of dpi/96, for example (144 + 95) / 96 = 2.
            EXPECT_LE(to - from, (s.dpi + 95) / 96) << "dpi " << s.dpi << " unit " << v;
            for (int p = from; p < to; ++p)
                EXPECT_EQ(s.toLayout(Point{p, 0}).x, v) << "dpi " << s.dpi << " pixel " << p;
        }
}

TEST(DeviceScaleTest, AtOneHundredPercentNothingMoves) {
    const DeviceScale s{96, {13, 21}};
    // At 96 dpi both directions are the identity, even with a nonzero second member.
    EXPECT_EQ(s.toDevice(Rect{-5, 3, 679, 398}), (Rect{-5, 3, 679, 398}));
    EXPECT_EQ(s.toLayout(Rect{-5, 3, 679, 398}), (Rect{-5, 3, 679, 398}));
}

TEST(DeviceScaleTest, OneAndAHalfTimes) {
    const DeviceScale s{144, {}};
    EXPECT_EQ(s.toDevice(Rect{0, 0, 679, 398}), (Rect{0, 0, 1019, 597})) << "halves round up";
    // Each edge is multiplied by 1.5, and the halves round up: 483 gives 724.5 and so 725, 103
    // gives 155, 677 gives 1016, and 163 gives 245.
    EXPECT_EQ(s.toDevice(Rect{483, 103, 677, 163}), (Rect{725, 155, 1016, 245}));
    // Left and top round down and right and bottom round up: 1 / 1.5 = 0.67 gives 0, and 4 / 1.5 =
    // 2.67 gives 3.
    EXPECT_EQ(s.toLayout(Rect{1, 1, 4, 4}), (Rect{0, 0, 3, 3})) << "the layout units covering the pixels";
}

TEST(DeviceScaleTest, APartOfTheWindowLandsOnTheWindowsOwnPixelEdges) {
    const DeviceScale window{144, {}};
    for (int base = 0; base < 6; ++base) {
        // A part placed at layout `base` must measure its pixels from the window's own edge at
        // base. With halves rounding up, window.x(1) is 2 and window.x(2) is 3, so part.x(1) must
        // be 1, not 2.
        const DeviceScale part{144, {base, base}};
        for (int v = 0; v < 10; ++v)
            EXPECT_EQ(window.x(base) + part.x(v), window.x(base + v)) << "part at " << base << ", unit " << v;
    }
}

} // namespace
