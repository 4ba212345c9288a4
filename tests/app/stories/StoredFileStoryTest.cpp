/*
 * Loads option files holding out-of-range, hex, garbled and odd-case entries, and checks what the
 * page shows after a start. Loading must leave the file byte for byte as it was. A later Run saves
 * the corrected value.
 */
#include "StoryFixture.h"

#include <algorithm>

using namespace orvo;

namespace {

using StoredFileStory = orvo::stories::Story;

// One stored value and what the page shows for it after the first (hidden) load.
struct Stored {
    // The complete option file placed before the start, and also what the file must still hold
    // after loading.
    const char* file;
    // Reads the control that the entry feeds.
    std::function<int(TMainForm&)> shown;
    int expected;
};

TEST_F(StoredFileStory, OutOfRangeAndHexValuesLoadClamped) {
    auto frequency = [](TMainForm& f) { return f.skTrackBar_Frequency->position(); };
    // Worked: Frequency=500 shows 100, "$1E" and "0x1E" both load as 30, "lots" falls back to 20,
    // and lower-case names still match. Left=-5 becomes 0, and 99999 becomes 1024 for Right and
    // 768 for Mirror Bottom, the screen's sides.
    const Stored cases[] = {
        {"[Duzada]\r\nFrequency=500\r\n", frequency, 100},
        {"[Duzada]\r\nFrequency=$1E\r\n", frequency, 30},
        {"[Duzada]\r\nFrequency=0x1E\r\n", frequency, 30},
        {"[Duzada]\r\nFrequency=lots\r\n", frequency, 20},
        {"[duzada]\r\nfrequency=7\r\n", frequency, 7},
        {"[Screen]\r\nLeft=-5\r\n", [](TMainForm& f) { return f.skSpinEdit_Left->value(); }, 0},
        {"[Screen]\r\nRight=99999\r\n", [](TMainForm& f) { return f.skSpinEdit_Right->value(); }, 1024},
        {"[Screen]\r\nMirror Bottom=99999\r\n",
         [](TMainForm& f) { return f.skSpinEdit_Bottom_Mirror->value(); }, 768},
        {"[Screen]\r\nPerspective=0\r\n", [](TMainForm& f) { return f.skTrackBar_Mirror->position(); }, 1},
        {"[System]\r\nRefresh=0\r\n", [](TMainForm& f) { return f.skTrackBar_Refresh->position(); }, 1},
        {"[Duzada]\r\nDirection=9\r\n", [](TMainForm& f) { return f.skRadioGroup_Direction->itemIndex(); },
         -1},
        {"[Mouse]\r\nMouseMove=2\r\n", [](TMainForm& f) { return int{f.skCheckBox_MouseMove->checked()}; },
         1},
        {"[Mouse]\r\nMouseMove=yes\r\n", [](TMainForm& f) { return int{f.skCheckBox_MouseMove->checked()}; },
         0},
        {"[Mouse]\r\nMouseRight=1\r\n", [](TMainForm& f) { return int{f.skCheckBox_MouseRight->checked()}; },
         0},
        {"[Mouse]\r\nMouseRiht=1\r\n", [](TMainForm& f) { return int{f.skCheckBox_MouseRight->checked()}; },
         1},
    };
    for (const Stored& c : cases) {
        sim.putFile(stories::kOptionFile, c.file);
        // Each pass replaces the previous program, so every case loads only its own file into a
        // hidden window.
        start(false);
        EXPECT_EQ(c.shown(*form), c.expected) << c.file;
        EXPECT_EQ(optionText(), c.file) << "loading writes nothing";
    }
}

TEST_F(StoredFileStory, ClampedFrequencyShowsInItsLabel) {
    sim.putFile(stories::kOptionFile, "[Duzada]\r\nFrequency=500\r\nSpeed=-3\r\n");
    start();
    EXPECT_EQ(form->Label_Frequency->caption(), "100");
    EXPECT_EQ(form->Label_Speed->caption(), "0");
}

// An unknown value ticks No and sets Optimization to 2; the file keeps 7 until Run saves 2.
TEST_F(StoredFileStory, AnUnknownOptimizationChecksNoAndIsSavedAsTwo) {
    sim.putFile(stories::kOptionFile, "[System]\r\nOptimization=7\r\n");
    start();
    EXPECT_TRUE(form->skRadioButton_No->checked());
    EXPECT_FALSE(form->skRadioButton_Auto->checked() || form->skRadioButton_Yes->checked());
    EXPECT_EQ(form->Optimization, 2);
    EXPECT_EQ(optionText(), "[System]\r\nOptimization=7\r\n");

    clickRun();
    const auto lines = optionLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Optimization=2"), lines.end()) << optionText();
}

TEST_F(StoredFileStory, ADirectionOutOfRangeIsSavedAsNone) {
    sim.putFile(stories::kOptionFile, "[Duzada]\r\nDirection=9\r\n");
    start();
    clickRun();
    const auto lines = optionLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Direction=-1"), lines.end()) << optionText();
}

} // namespace
