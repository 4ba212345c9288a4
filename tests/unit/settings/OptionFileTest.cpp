/*
 * Exercises OptionFile's load and save against a simulated desktop with a 1024 by 768 screen,
 * which is set as the port for each test and cleared afterwards. Load reads Option.ini in kDir
 * into the fake controls, taking the screen size from a callback. Save writes every control back
 * in a fixed key order, and writeRun stores the startup box on its own. The tests fix the
 * defaults, how stored text is parsed and clamped, the order in which controls are set, and what
 * save keeps from an existing file. They also fix that a refused write raises IniFileError with
 * the file's path and leaves the old file whole.
 */
#include "FakeControls.h"

#include "framework/Exception.h"
#include "platform/sim/SimPort.h"
#include "settings/OptionFile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvo;
using orvo::testing::FakePages;

namespace {

// The folder handed to OptionFile; the trailing backslash lets kPath be formed by simple
// appending.
const std::string kDir = "C:\\Program Files\\Orvo Duzada\\";
const std::string kPath = kDir + "Option.ini";

class OptionFileTest : public ::testing::Test {
protected:
    // The port points at sim for the whole test and is reset to null in the destructor, before sim
    // itself is destroyed.
    OptionFileTest() { setPort(&sim); }
    ~OptionFileTest() override { setPort(nullptr); }

    void load(FakePages& pages) {
        // The size callback reports screenW and screenH, so a test can change the screen before
        // loading.
        file.load(pages.c, [this](int& w, int& h) { w = screenW, h = screenH; });
    }

    std::string optionText() {
        std::string text;
        sim.fileText(kPath, text);
        return text;
    }

    sim::SimPort sim{1024, 768};
    // Tests that need a clean state for each case build their own OptionFile instead of reusing
    // this one.
    OptionFile file{kDir};
    int screenW = 1024, screenH = 768;
};

// With no file, every control gets its default, the screen edges span the full 1024 by 768 screen,
// and loading writes nothing to disk.
TEST_F(OptionFileTest, MissingFileLoadsDefaultsAndCreatesNothing) {
    FakePages p(1024, 768);
    load(p);
    EXPECT_EQ(p.left.current, 0);
    EXPECT_EQ(p.right.current, 1024);
    EXPECT_EQ(p.top.current, 0);
    EXPECT_EQ(p.bottom.current, 768);
    EXPECT_EQ(p.mirrorTop.current, 512);
    EXPECT_EQ(p.mirrorBottom.current, 768);
    EXPECT_TRUE(p.icon.state);
    EXPECT_TRUE(p.mirror.state);
    EXPECT_EQ(p.mirrorPerspective.current, 50);
    EXPECT_FALSE(p.mouseMove.state);
    EXPECT_EQ(p.moveStrength.current, 20);
    EXPECT_EQ(p.leftStrength.current, 100);
    EXPECT_EQ(p.rightStrength.current, 0);
    EXPECT_TRUE(p.ripple.state);
    EXPECT_EQ(p.frequency.current, 20);
    EXPECT_EQ(p.amplitude.current, 20);
    EXPECT_EQ(p.ripplePerspective.current, 50);
    EXPECT_EQ(p.speed.current, 4);
    EXPECT_EQ(p.direction.current, 0);
    EXPECT_FALSE(p.run.state);
    EXPECT_TRUE(p.optAuto.state);
    EXPECT_EQ(p.optimization, 0);
    EXPECT_EQ(p.refresh.current, 20);
    EXPECT_EQ(p.refreshLabel.text, "20");
    EXPECT_FALSE(sim.fileExists(kPath));
}

TEST_F(OptionFileTest, MirrorTopDefaultFollowsScreenHeight) {
    // The default mirror top is two thirds of the height, truncated: 768 gives 512, 1024 gives 682
    // (from 682.67), and 1080 gives 720.
    for (auto [height, expected] : {std::pair{768, 512}, {1024, 682}, {1080, 720}}) {
        screenH = height;
        FakePages p(1024, height);
        load(p);
        EXPECT_EQ(p.mirrorTop.current, expected) << height;
    }
}

// One stored-value case: a file holding only section/key=stored, a getter for the control that key
// should set, and the value expected there.
struct StoredCase {
    const char* section;
    const char* key;
    const char* stored;
    std::function<int(FakePages&)> loaded;
    int expected;
};

TEST_F(OptionFileTest, StoredValuesAreParsedAndClamped) {
    // Out-of-range numbers end up at the control's limits, and both 0x1E and $1E read as 30.
    // Unparsable text such as "lots" keeps the default 20. MouseMove=2 counts as checked, while
    // "yes" does not. The right mouse box is read only from key "MouseRiht". Perspective sets the
    // mirror or ripple value depending on its section, and section and key match without regard to
    // case.
    const std::vector<StoredCase> cases = {
        {"Duzada", "Frequency", "500", [](FakePages& p) { return p.frequency.current; }, 100},
        {"Screen", "Perspective", "0", [](FakePages& p) { return p.mirrorPerspective.current; }, 1},
        {"System", "Refresh", "0", [](FakePages& p) { return p.refresh.current; }, 1},
        {"Screen", "Left", "-5", [](FakePages& p) { return p.left.current; }, 0},
        {"Screen", "Right", "99999", [](FakePages& p) { return p.right.current; }, 1024},
        {"Duzada", "Frequency", "0x1E", [](FakePages& p) { return p.frequency.current; }, 30},
        {"Duzada", "Frequency", "$1E", [](FakePages& p) { return p.frequency.current; }, 30},
        {"Duzada", "Frequency", "lots", [](FakePages& p) { return p.frequency.current; }, 20},
        {"Mouse", "MouseMove", "2", [](FakePages& p) { return int(p.mouseMove.state); }, 1},
        {"Mouse", "MouseMove", "yes", [](FakePages& p) { return int(p.mouseMove.state); }, 0},
        {"Mouse", "MouseRiht", "1", [](FakePages& p) { return int(p.mouseRight.state); }, 1},
        {"Mouse", "MouseRight", "1", [](FakePages& p) { return int(p.mouseRight.state); }, 0},
        {"Screen", "Perspective", "7", [](FakePages& p) { return p.ripplePerspective.current; }, 50},
        {"duzada", "PERSPECTIVE", "7", [](FakePages& p) { return p.ripplePerspective.current; }, 7},
    };
    // The file is overwritten, and a fresh OptionFile and FakePages are built for each case, so
    // nothing loaded by one case carries into the next.
    for (const StoredCase& c : cases) {
        sim.putFile(kPath, std::string("[") + c.section + "]\r\n" + c.key + "=" + c.stored + "\r\n");
        FakePages p(1024, 768);
        OptionFile fresh(kDir);
        fresh.load(p.c, [](int& w, int& h) { w = 1024, h = 768; });
        EXPECT_EQ(c.loaded(p), c.expected) << c.section << "/" << c.key << "=" << c.stored;
    }
}

// Direction 9 is outside the four items, so the item control keeps -1 (nothing selected), and save
// writes that -1 back rather than a default.
TEST_F(OptionFileTest, DirectionOutOfRangeLeavesNoneSelectedAndSavesMinusOne) {
    sim.putFile(kPath, "[Duzada]\r\nDirection=9\r\n");
    FakePages p(1024, 768);
    load(p);
    EXPECT_EQ(p.direction.current, -1);
    file.save(p.c);
    EXPECT_EQ(sim.readProfileString(kPath, "Duzada", "Direction", "?"), "-1");
}

// Optimization=7 checks the No option. Its click handler then sets the index to 2, which is what
// save stores.
TEST_F(OptionFileTest, UnknownOptimizationChecksNoAndStoresTwo) {
    sim.putFile(kPath, "[System]\r\nOptimization=7\r\n");
    FakePages p(1024, 768);
    load(p);
    EXPECT_TRUE(p.optNo.state);
    EXPECT_FALSE(p.optAuto.state);
    EXPECT_EQ(p.optimization, 2);
    file.save(p.c);
    EXPECT_EQ(sim.readProfileString(kPath, "System", "Optimization", "?"), "2");
}

// Nothing checks that Left stays below Right; each edge is only clamped to the screen width.
TEST_F(OptionFileTest, LeftGreaterThanRightLoadsUnchanged) {
    sim.putFile(kPath, "[Screen]\r\nLeft=800\r\nRight=100\r\n");
    FakePages p(1024, 768);
    load(p);
    EXPECT_EQ(p.left.current, 800);
    EXPECT_EQ(p.right.current, 100);
}

// The log fixes the exact call order: each group's values first, then the showing and enabling
// that depend on them, then labels. With Mirror checked, the mirror edges are shown and Top and
// Bottom hidden. With every mouse box unchecked, all three strengths are disabled.
TEST_F(OptionFileTest, LoadSetsControlsInTheFixedOrder) {
    FakePages p(1024, 768);
    load(p);
    const std::vector<std::string> expected = {"Left=0",
                                               "Right=1024",
                                               "Top=0",
                                               "Bottom=768",
                                               "MirrorTop=512",
                                               "MirrorBottom=768",
                                               "Icon checked",
                                               "Mirror checked",
                                               "MirrorPerspective=50",
                                               "MirrorTop shown",
                                               "MirrorBottom shown",
                                               "Top hidden",
                                               "Bottom hidden",
                                               "MirrorPerspective enabled",
                                               "MouseMove unchecked",
                                               "MoveStrength=20",
                                               "MouseLeft unchecked",
                                               "LeftStrength=100",
                                               "MouseRight unchecked",
                                               "RightStrength=0",
                                               "MoveStrength disabled",
                                               "LeftStrength disabled",
                                               "RightStrength disabled",
                                               "MoveLabel '20'",
                                               "LeftLabel '100'",
                                               "RightLabel '0'",
                                               "Ripple checked",
                                               "Frequency=20",
                                               "Amplitude=20",
                                               "RipplePerspective=50",
                                               "Speed=4",
                                               "Direction=0",
                                               "Frequency enabled",
                                               "Amplitude enabled",
                                               "RipplePerspective enabled",
                                               "Speed enabled",
                                               "Direction enabled",
                                               "ripple labels",
                                               "Run unchecked",
                                               "ScreenSaver unchecked",
                                               "Refresh=20",
                                               "Auto checked",
                                               "RefreshLabel '20'"};
    EXPECT_EQ(p.log.entries, expected);
}

// On a new file, save writes the four sections in Screen, Mouse, Duzada, System order with CRLF
// breaks. The changed frequency and the checked right box appear as "Frequency=33" and
// "MouseRiht=1".
TEST_F(OptionFileTest, SaveWritesEveryKeyInOrderIntoANewFile) {
    FakePages p(1024, 768);
    load(p);
    p.frequency.setValue(33);
    p.mouseRight.setChecked(true);
    file.save(p.c);
    std::string text;
    ASSERT_TRUE(sim.fileText(kPath, text));
    const std::string expected =
        "[Screen]\r\nLeft=0\r\nRight=1024\r\nTop=0\r\nBottom=768\r\nMirror Top=512\r\n"
        "Mirror Bottom=768\r\nIcon=1\r\nMirror=1\r\nPerspective=50\r\n"
        "[Mouse]\r\nMouseMove=0\r\nMoveStrength=20\r\nMouseLeft=0\r\nLeftStrength=100\r\n"
        "MouseRiht=1\r\nRightStrength=0\r\n"
        "[Duzada]\r\nEnabled=1\r\nFrequency=33\r\nAmplitude=20\r\nPerspective=50\r\n"
        "Speed=4\r\nDirection=0\r\n"
        "[System]\r\nRun=0\r\nScreenSaver=0\r\nOptimization=0\r\nRefresh=20\r\n";
    EXPECT_EQ(text, expected);
}

// With the folder read-only, save throws IniFileError whose message carries the full path, and no
// file appears.
TEST_F(OptionFileTest, RefusedWriteRaisesTheMessageAndStops) {
    FakePages p(1024, 768);
    load(p);
    sim.setFolderReadOnly(kDir, true);
    try {
        file.save(p.c);
        FAIL() << "save should fail";
    } catch (const IniFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + kPath);
    }
    EXPECT_FALSE(sim.fileExists(kPath));
}

// A value control whose read makes the folder read-only: the save fails at the key that reads it.
struct LockingValue : orvo::testing::FakeValue {
    using FakeValue::FakeValue;
    // Runs inside value() before the value is returned, so a test can change the simulator partway
    // through a save.
    std::function<void()> onRead;
    int value() const override {
        if (onRead) onRead();
        return current;
    }
};

// Save produces Left and Right before it reads Bottom. Locking the folder at that read makes the
// save fail after two new values exist, and the stored file must still be exactly the old text.
TEST_F(OptionFileTest, ASaveRefusedHalfwayLeavesTheOldFileWhole) {
    const std::string old = "[Screen]\r\nLeft=10\r\nRight=500\r\n";
    sim.putFile(kPath, old);
    FakePages p(1024, 768);
    load(p);
    p.left.setValue(20);
    p.right.setValue(600);
    LockingValue bottom(p.log, "Bottom", 0, 768, 768);
    bottom.onRead = [&] { sim.setFolderReadOnly(kDir, true); };
    // Only the pointer in c is swapped, so save reads this control while the original Bottom fake
    // is no longer used.
    p.c.bottom = &bottom;
    EXPECT_THROW(file.save(p.c), IniFileError);
    sim.setFolderReadOnly(kDir, false);
    EXPECT_EQ(optionText(), old) << "no new Left beside an old Right";
}

// Lines save does not own stay where they were: comments, unknown keys, the blank line and the
// Extra section. Known keys already present are updated in place, missing keys go at the end of
// their section, and missing sections go at the end of the file, all with the file's LF breaks.
// Bottom=700 and Refresh=30 stay as written because the loaded values are saved back unchanged.
TEST_F(OptionFileTest, SaveKeepsWhatItDoesNotKnowInItsPlace) {
    const std::string before = "; my settings\n"
                               "[Screen]\n"
                               "Left=5\n"
                               "Monitor=2\n"
                               "; the bottom edge\n"
                               "Bottom=700\n"
                               "\n"
                               "[Extra]\n"
                               "Theme=dark\n"
                               "[System]\n"
                               "Refresh=30\n";
    sim.putFile(kPath, before);
    FakePages p(1024, 768);
    load(p);
    p.left.setValue(7);
    file.save(p.c);
    const std::string expected = "; my settings\n"
                                 "[Screen]\n"
                                 "Left=7\n"
                                 "Monitor=2\n"
                                 "; the bottom edge\n"
                                 "Bottom=700\n"
                                 "Right=1024\nTop=0\nMirror Top=512\nMirror Bottom=768\nIcon=1\nMirror=1\n"
                                 "Perspective=50\n"
                                 "\n"
                                 "[Extra]\n"
                                 "Theme=dark\n"
                                 "[System]\n"
                                 "Refresh=30\n"
                                 "Run=0\nScreenSaver=0\nOptimization=0\n"
                                 "[Mouse]\nMouseMove=0\nMoveStrength=20\nMouseLeft=0\nLeftStrength=100\n"
                                 "MouseRiht=0\nRightStrength=0\n"
                                 "[Duzada]\nEnabled=1\nFrequency=20\nAmplitude=20\nPerspective=50\nSpeed=4\n"
                                 "Direction=0\n";
    EXPECT_EQ(optionText(), expected);
}

// A read-only file holding Run=1, as a logon start from a protected folder meets it: loading sets the
// box, whose handler asks for its write, and nothing is written or refused.
TEST_F(OptionFileTest, LoadingNeverWritesEvenWhenTheStartupBoxChanges) {
    const std::string stored = "[System]\r\nRun=1\r\n";
    sim.putFile(kPath, stored);
    sim.setFileReadOnly(kPath, true);
    FakePages p(1024, 768);
    int handlerRuns = 0;
    // This handler writes the startup box whenever it is clicked, so load's change of Run from
    // unchecked to checked runs it once.
    p.run.onClick = [&] {
        ++handlerRuns;
        file.writeRun(p.run.state);
    };
    // Loading must not throw, even though the handler asked for a write to a read-only file, and
    // the file text must stay as stored.
    EXPECT_NO_THROW(load(p));
    EXPECT_EQ(handlerRuns, 1);
    EXPECT_TRUE(p.run.state);
    EXPECT_EQ(optionText(), stored);

    // The user's own click is a write, and a refused one says so.
    try {
        // A click after load does attempt the write, and the read-only file makes it throw. state
        // is already false by then, because onClick runs after the state changes.
        p.run.setChecked(false);
        FAIL() << "the write went through";
    } catch (const IniFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + kPath);
    }
    EXPECT_EQ(optionText(), stored);
    sim.setFileReadOnly(kPath, false);
    // Writing Run=1 over a file already holding Run=1 leaves the text byte for byte the same. The
    // count of 3 covers load, the refused click and this click.
    p.run.setChecked(true);
    EXPECT_EQ(optionText(), stored);
    EXPECT_EQ(handlerRuns, 3);
}

TEST_F(OptionFileTest, TheStartupBoxWritesNothingBeforeTheFileIsOpen) {
    // Before any load there is no open file, so writeRun creates nothing.
    file.writeRun(true);
    EXPECT_FALSE(sim.fileExists(kPath));
}

TEST_F(OptionFileTest, BrokenFilesLoadDefaults) {
    // The three texts are control bytes with a broken header, a 2 MiB line followed by a valid
    // section, and a header missing its '['. Only the second should yield Frequency=42; the
    // explicit length keeps the leading zero byte of the first.
    const std::vector<std::string> files = {
        std::string("\0\x01\xff[Screen\nLeft==3\n", 18),
        std::string(2 * 1024 * 1024, 'x') + "\n[Duzada]\nFrequency=42\n",
        "Duzada]\nFrequency=42\n",
    };
    for (size_t i = 0; i < files.size(); ++i) {
        sim.putFile(kPath, files[i]);
        FakePages p(1024, 768);
        OptionFile fresh(kDir);
        fresh.load(p.c, [](int& w, int& h) { w = 1024, h = 768; });
        EXPECT_EQ(p.left.current, 0) << i;
        EXPECT_EQ(p.frequency.current, i == 1 ? 42 : 20) << i;
    }
}

} // namespace
