// The record a run leaves on the root while its water stands in for the wallpaper.
#include "platform/x11/WaterBackgroundRecord.h"

#include <gtest/gtest.h>

namespace {

using orvo::x11::WaterBackgroundRecord;

TEST(WaterBackgroundRecord, ReadsBackWhatItWrote) {
    // values() followed by from() must give back every field unchanged.
    const WaterBackgroundRecord written{0x600001, 0x400001, 0x400002, 0x200003};
    const auto read = WaterBackgroundRecord::from(written.values());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->water, written.water);
    EXPECT_EQ(read->rootPicture, written.rootPicture);
    EXPECT_EQ(read->esetroot, written.esetroot);
    EXPECT_EQ(read->owner, written.owner);
}

struct MalformedCase {
    const char* what;
    std::vector<unsigned long> values;
};

// from accepts exactly four values with a nonzero first one. Too few, too many, or a zero water
// value gives no record.
const MalformedCase kMalformed[] = {
    {"nothing", {}},
    {"too short", {0x600001, 0x400001, 0x400002}},
    {"too long", {0x600001, 0x400001, 0x400002, 0x200003, 7}},
    {"no water", {0, 0x400001, 0x400002, 0x200003}},
};

TEST(WaterBackgroundRecord, RefusesWhatIsNotARecord) {
    for (const MalformedCase& c : kMalformed) EXPECT_FALSE(WaterBackgroundRecord::from(c.values)) << c.what;
}

struct LeftCase {
    const char* what;
    unsigned long namedNow;
    bool ownerAlive, wallpaperAlive, leftBehind;
};

// Water counts as left behind only when three things hold: the owner is dead, the wallpaper it
// stood in for is still alive, and the wallpaper property now names the record's water (0x600001).
// A different name, or 0 for no property, gives false.
const LeftCase kLeft[] = {
    {"a killed run's water with its wallpaper there", 0x600001, false, true, true},
    {"the run still lives", 0x600001, true, true, false},
    {"the wallpaper it stood in for is gone", 0x600001, false, false, false},
    {"another wallpaper was set since", 0x800001, false, true, false},
    {"no wallpaper property now", 0, false, true, false},
};

TEST(WaterBackgroundRecord, TellsWaterLeftBehind) {
    // Here rootPicture and esetroot hold the same value.
    const WaterBackgroundRecord record{0x600001, 0x400001, 0x400001, 0x200003};
    for (const LeftCase& c : kLeft)
        EXPECT_EQ(orvo::x11::waterLeftBehind(record, c.namedNow, c.ownerAlive, c.wallpaperAlive),
                  c.leftBehind)
            << c.what;
}

} // namespace
