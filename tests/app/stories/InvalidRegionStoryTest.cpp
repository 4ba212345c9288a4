/*
 * Checks that Run refuses a region whose lower edge lies beyond its upper one. Each case sets its
 * edges while the window is hidden, either from a stored option file or through setters. A refused
 * Run must show exactly one warning box with the program's title and leave the option file and the
 * running effect as they were. A second test shows that equal edges are accepted and saved.
 */
#include "StoryFixture.h"

#include <thread>

using namespace orvo;

namespace {

using InvalidRegionStory = orvo::stories::Story;

// What a refused Run must leave alone.
struct EffectState {
    // The thread id is part of the snapshot, so a refused Run that stopped the thread and started
    // a new one would fail the comparison.
    bool threadRunning;
    std::thread::id thread;
    Rect prepared;
    int stepDelay;
    bool operator==(const EffectState&) const = default;
};

EffectState stateOf(effect::EffectContext& e) {
    return {e.RenderThread.joinable(), e.RenderThread.get_id(), e.Plan.PreparedRegion, e.Plan.StepDelay};
}

// `file` null deletes the option file; `whileHidden` runs before show().
struct Invalid {
    const char* name;
    const char* file; // nullptr: no option file
    std::function<void(TMainForm&)> whileHidden;
};

TEST_F(InvalidRegionStory, RunWarnsAndChangesNothing) {
    const Invalid cases[] = {
        {"left beyond right, stored", "[Screen]\r\nLeft=600\r\nRight=500\r\n", nullptr},
        {"top beyond bottom while mirroring, stored", "[Screen]\r\nTop=700\r\nBottom=100\r\n", nullptr},
        {"mirror top beyond mirror bottom, stored", "[Screen]\r\nMirror Top=700\r\nMirror Bottom=600\r\n",
         nullptr},
        {"left beyond right, set", nullptr,
         [](TMainForm& f) {
             // Left is raised first, while Right still holds its default 1024; since the window is
             // hidden, neither value is corrected.
             f.skSpinEdit_Left->setValue(800);
             f.skSpinEdit_Right->setValue(300);
         }},
        {"mirror bottom under mirror top, set", nullptr,
         [](TMainForm& f) { f.skSpinEdit_Bottom_Mirror->setValue(100); }},
    };
    for (const Invalid& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file)
            sim.putFile(stories::kOptionFile, c.file);
        else
            sim.deleteFile(stories::kOptionFile);
        // start(false) keeps the window hidden, because a shown window pulls reversed edges apart
        // and no invalid region could be set.
        start(false);
        if (c.whileHidden) c.whileHidden(*form);
        form->show();
        // The snapshots are taken after show(), so the comparisons see only what Run did.
        const std::string fileBefore = optionText();
        const bool existedBefore = optionFileExists();
        const EffectState before = stateOf(form->Effect());
        const size_t boxesBefore = sim.messageBoxes().size();

        clickRun();
        ASSERT_EQ(sim.messageBoxes().size(), boxesBefore + 1);
        EXPECT_EQ(sim.messageBoxes().back().first, "There are some invalid parameters!");
        EXPECT_EQ(sim.messageBoxes().back().second, "Orvo Duzada");
        EXPECT_EQ(sim.messageBoxIcons().back(), BoxIcon::Warning);
        EXPECT_EQ(optionFileExists(), existedBefore);
        EXPECT_EQ(optionText(), fileBefore);
        EXPECT_TRUE(stateOf(form->Effect()) == before);
        closeWindow();
    }
}

// Right 0 equals the default Left 0 and Bottom 0 equals Top 0: a zero-sized region passes the
// check, and Run saves the file.
TEST_F(InvalidRegionStory, EqualEdgesPass) {
    start(false);
    form->skSpinEdit_Right->setValue(0);
    form->skSpinEdit_Bottom->setValue(0);
    form->show();
    clickRun();
    EXPECT_TRUE(sim.messageBoxes().empty());
    EXPECT_TRUE(optionFileExists());
}

} // namespace
