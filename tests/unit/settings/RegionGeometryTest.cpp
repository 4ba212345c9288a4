/*
 * Checks the geometry helpers for the mirrored region. computeRegionGeometry turns a RegionInputs
 * into several outputs: the region, its mirror source band, a stretch factor and scaled preview
 * rectangles. The inputs are edges, a mirror flag, a perspective and a preview scale.
 * formatOneDecimal renders the stretch for display, and validateRegion checks that the edge pairs
 * are ordered.
 */
#include "settings/RegionGeometry.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

// With mirroring on, the source band ends at the region top and its height scales with the
// perspective. For 512..768 (256 tall) at 50 the band is 256..512 with stretch 1.0, at 25 it is
// 384..512 and 0.5, and at 100 it is 0..512 and 2.0. At 100 every case here starts the source at
// 0, while 300..768 at 50 gives a negative top of -168. The zero-height and inverted rows pin the
// output for those edges.
TEST(RegionGeometry, MirrorBandFollowsThePerspective) {
    struct Case {
        int top, bottom, perspective;
        int sourceTop, sourceBottom;
        const char* label;
    };
    const Case cases[] = {
        {512, 768, 50, 256, 512, "1.0"}, {512, 768, 100, 0, 512, "2.0"},    {512, 768, 1, 507, 512, "0.0"},
        {512, 768, 25, 384, 512, "0.5"}, {300, 768, 50, -168, 300, "1.0"},  {300, 768, 100, 0, 300, "0.6"},
        {300, 300, 50, 300, 300, "1.0"}, {500, 400, 75, 300, 500, "200.0"},
    };
    for (const Case& c : cases) {
        RegionInputs in;
        in.left = 10, in.right = 1000, in.mirror = true;
        in.mirrorTop = c.top, in.mirrorBottom = c.bottom, in.mirrorPerspective = c.perspective;
        RegionGeometry g = computeRegionGeometry(in);
        EXPECT_EQ(g.regionRect, (Rect{10, c.top, 1000, c.bottom}));
        EXPECT_EQ(g.mirrorSourceRect, (Rect{10, c.sourceTop, 1000, c.sourceBottom}))
            << c.top << ".." << c.bottom << " at " << c.perspective;
        EXPECT_EQ(formatOneDecimal(g.mirrorStretch), c.label)
            << c.top << ".." << c.bottom << " at " << c.perspective;
    }
}

TEST(RegionGeometry, WithoutMirrorTheRegionUsesTheOtherEdgesAndStretchIsOne) {
    RegionInputs in;
    in.left = 0, in.right = 1024, in.top = 100, in.bottom = 200, in.mirrorTop = 512, in.mirrorBottom = 768;
    in.mirror = false, in.mirrorPerspective = 100;
    RegionGeometry g = computeRegionGeometry(in);
    EXPECT_EQ(g.regionRect, (Rect{0, 100, 1024, 200}));
    EXPECT_EQ(g.mirrorStretch, 1.0);
    EXPECT_EQ(g.mirrorSourceRect, (Rect{0, 0, 1024, 100})) << "still computed from the non-mirror edges";
}

// Preview rectangles are the full-size ones times previewScale, truncated, with previewOffsetY
// added to y only. At 192/1024, left 100 becomes 18.75 and is kept as 18, and 512..768 becomes
// 96..144. At 192/1280 with offset 12, 512 becomes 76.8 + 12, kept as 88, while x stays 15..150.
TEST(RegionGeometry, PreviewRectanglesAreScaledAndTruncated) {
    RegionInputs in;
    in.left = 100, in.right = 1000, in.mirror = true, in.mirrorTop = 512, in.mirrorBottom = 768;
    in.mirrorPerspective = 50, in.previewScale = 192.0 / 1024, in.previewOffsetY = 0;
    RegionGeometry g = computeRegionGeometry(in);
    EXPECT_EQ(g.previewRegionRect, (Rect{18, 96, 187, 144}));
    EXPECT_EQ(g.previewSourceRect, (Rect{18, 48, 187, 96}));
    in.previewScale = 192.0 / 1280, in.previewOffsetY = 12;
    g = computeRegionGeometry(in);
    EXPECT_EQ(g.previewRegionRect, (Rect{15, 88, 150, 127}));
}

// Halves round away from zero on both sides: 0.25 gives 0.3 and -0.25 gives -0.3.
TEST(FormatOneDecimal, RoundsHalvesAwayFromZero) {
    const std::pair<double, const char*> cases[] = {
        {0.5, "0.5"},  {0.99, "1.0"}, {1.02, "1.0"},  {2.0, "2.0"},  {0.25, "0.3"},
        {0.05, "0.1"}, {0.0, "0.0"},  {0.641, "0.6"}, {1.45, "1.5"}, {-0.25, "-0.3"}};
    for (auto [value, text] : cases) EXPECT_EQ(formatOneDecimal(value), text) << value;
}

// Each of the three edge pairs must have its first value no greater than its second. The third
// pair is checked even though no mirror flag is passed.
TEST(ValidateRegion, EveryPairMustBeOrdered) {
    EXPECT_TRUE(validateRegion(0, 1024, 0, 768, 512, 768));
    EXPECT_TRUE(validateRegion(5, 5, 7, 7, 9, 9)) << "equal edges pass";
    EXPECT_FALSE(validateRegion(800, 100, 0, 768, 512, 768));
    EXPECT_FALSE(validateRegion(0, 1024, 0, 768, 700, 600)) << "the mirror pair counts without mirroring";
    EXPECT_FALSE(validateRegion(0, 1024, 500, 400, 512, 768));
}

} // namespace
