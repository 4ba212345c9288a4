/*
 * Runs regionShiftOntoMonitors over a table of monitor layouts and regions, one parameterised test
 * per row, and compares the returned shift. A region already on a monitor, even one spanning two,
 * gets a zero shift. A region on no monitor moves whole onto the nearest one.
 */
#include "settings/RegionPlacement.h"

#include <gtest/gtest.h>

namespace orvo {

namespace {

const Rect kPrimary{0, 0, 1920, 1080};
const Rect kLeftTaller{-1280, -200, 0, 824}; // left of the primary, its top above the primary's
const Rect kRightSmaller{1920, 0, 3200, 720};
const Rect kAbove{0, -1080, 1920, 0};

struct Placement {
    const char* name;
    std::vector<Rect> monitors;
    Rect region;
    Point shift;
};

// In the corner row the region is 40 below the smaller monitor but 80 right of the primary, so it
// moves up 280 to end at 720. The wide row moves 4920 so its left edge lands at 1920. The
// zero-width row stays put although it touches no monitor.
const Placement kPlacements[] = {
    {"on the primary", {kPrimary}, {100, 720, 1820, 1080}, {0, 0}},
    {"on a monitor left of and above the primary", {kPrimary, kLeftTaller}, {-1000, -150, -200, 300}, {0, 0}},
    {"across two monitors", {kPrimary, kRightSmaller}, {1500, 100, 2500, 400}, {0, 0}},
    {"on a stacked monitor above", {kPrimary, kAbove}, {100, -900, 900, -100}, {0, 0}},
    {"its left monitor unplugged: to the primary's left edge",
     {kPrimary},
     {-1000, 300, -200, 600},
     {1000, 0}},
    {"its monitor above unplugged: to the primary's top", {kPrimary}, {100, -900, 900, -100}, {0, 900}},
    {"in the corner no monitor fills: onto the nearest, the smaller one",
     {kPrimary, kRightSmaller},
     {2000, 760, 2400, 1000},
     {0, -280}},
    {"wider than the monitor it moves to: its left edge on the monitor's",
     {kRightSmaller},
     {-3000, 100, -500, 300},
     {4920, 0}},
    {"an empty region stays", {kPrimary}, {-50, -50, -50, -40}, {0, 0}},
};

class RegionPlacementTest : public ::testing::TestWithParam<Placement> {};

} // namespace

TEST_P(RegionPlacementTest, ARegionOnNoMonitorMovesWholeOntoTheNearest) {
    const Placement& p = GetParam();
    EXPECT_EQ(regionShiftOntoMonitors(p.region, p.monitors), p.shift) << p.name;
}

INSTANTIATE_TEST_SUITE_P(Layouts, RegionPlacementTest, ::testing::ValuesIn(kPlacements));

} // namespace orvo
