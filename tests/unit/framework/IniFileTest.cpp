// Profile files read through the port one key at a time, and written whole.
#include "framework/IniFile.h"
#include "framework/Exception.h"
#include "platform/WholeFile.h"
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The one profile file every test uses; the read-only tests lock its folder.
const std::string kPath = "C:\\Config\\orvo.ini";

// Members are built in declaration order, sim before ini. The constructor body then installs sim
// as the port, so each read and write below reaches only the simulated file system.
class IniFileTest : public testing::Test {
protected:
    IniFileTest() { orvo::setPort(&sim); }
    // Replaces the whole file with a single [Main] section holding Key, with CRLF line ends, so
    // each case starts from a fresh file.
    void putValue(const std::string& value) { sim.putFile(kPath, "[Main]\r\nKey=" + value + "\r\n"); }
    // Reads the stored text back out of sim, so tests compare exact bytes, line ends included.
    std::string fileText() {
        std::string text;
        sim.fileText(kPath, text);
        return text;
    }

    orvo::sim::SimPort sim;
    orvo::IniFile ini{kPath};
};

TEST_F(IniFileTest, IntegersThroughTheFile) {
    // Through the file, blanks around the value are dropped and surrounding double quotes removed
    // before the integer rule: "  -3  " gives -3 and "\"12\"" gives 12. "12abc", "abc", an empty
    // value and a bare "0x" fall back to the default 9.
    const std::pair<const char*, int> cases[] = {{"0x1E", 30},   {"$1E", 30},   {"abc", 9},   {"", 9},
                                                 {"-5", -5},     {"0x", 9},     {"12abc", 9}, {" 7", 7},
                                                 {"  -3  ", -3}, {"\"12\"", 12}};
    for (const auto& [text, expected] : cases) {
        putValue(text);
        EXPECT_EQ(ini.readInteger("Main", "Key", 9), expected) << "\"" << text << "\"";
    }
}

TEST_F(IniFileTest, BooleansAreIntegers) {
    // Each case is text, fallback, expected. A value that parses as an integer gives true when
    // nonzero and false when zero, so "2", "-1" and "$10" are true. Text that is no integer gives
    // the fallback, which is why "word" follows its fallback and "true" gives false.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"1", false, true},   {"0", true, false},   {"2", false, true},     {"-1", false, true},
        {"$10", false, true}, {"word", true, true}, {"word", false, false}, {"true", false, false},
        {"", true, true},     {"0x0", true, false}};
    for (const auto& [text, fallback, expected] : cases) {
        putValue(text);
        EXPECT_EQ(ini.readBool("Main", "Key", fallback), expected)
            << "\"" << text << "\" fallback " << fallback;
    }
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    // No file exists yet, so each reader returns its own default.
    EXPECT_EQ(ini.readString("Main", "Key", "d"), "d");
    EXPECT_EQ(ini.readInteger("Main", "Key", 3), 3);
    EXPECT_TRUE(ini.readBool("Main", "Key", true));
    EXPECT_FALSE(sim.fileExists(kPath)) << "reading never creates the file";
    // The file now exists, but it has no [Nope] section and no Key in [Main]. The Key under
    // [Other] must not be found when asking for Main.
    sim.putFile(kPath, "[Other]\r\nKey=1\r\n[Main]\r\nOther=1\r\n");
    EXPECT_EQ(ini.readInteger("Nope", "Key", 3), 3);
    EXPECT_EQ(ini.readInteger("Main", "Key", 3), 3);
    // An exact byte comparison shows that the misses above did not rewrite the file.
    EXPECT_EQ(fileText(), "[Other]\r\nKey=1\r\n[Main]\r\nOther=1\r\n") << "reading changes nothing";
}

TEST_F(IniFileTest, WritesDecimalAndOneOrZero) {
    // The first write creates the file. Sections appear in the order they are first written, and
    // keys within a section in write order. Integers are written in decimal and booleans as 1 or
    // 0; the string keeps its blank and gets no quotes.
    ini.writeInteger("Main", "Count", -42);
    ini.writeInteger("Main", "Mask", 0x7FFFFFFF);
    ini.writeBool("Main", "On", true);
    ini.writeBool("Main", "Off", false);
    ini.writeString("Other", "Name", "x y");
    EXPECT_EQ(fileText(),
              "[Main]\r\nCount=-42\r\nMask=2147483647\r\nOn=1\r\nOff=0\r\n[Other]\r\nName=x y\r\n");
    // Section and key names match without regard to case.
    EXPECT_EQ(ini.readInteger("main", "count", 0), -42);
    EXPECT_TRUE(ini.readBool("MAIN", "on", false));
    EXPECT_FALSE(ini.readBool("Main", "Off", true));
}

TEST_F(IniFileTest, RefusedWriteRaisesWithThePathAndKeepsEarlierKeys) {
    // This write succeeds before the folder is locked, so its key must survive the three refused
    // writes that follow.
    ini.writeInteger("Main", "First", 1);
    sim.setFolderReadOnly("C:\\Config\\", true);
    // The unary plus turns each captureless lambda into a plain function pointer, so all three
    // share one type in the braced list.
    for (auto write : {+[](orvo::IniFile& f) { f.writeInteger("Main", "Second", 2); },
                       +[](orvo::IniFile& f) { f.writeBool("Main", "Second", true); },
                       +[](orvo::IniFile& f) { f.writeString("Main", "Second", "2"); }}) {
        try {
            write(ini);
            ADD_FAILURE() << "write went through";
        } catch (const orvo::IniFileError& e) {
            // The message carries the full path of the file.
            EXPECT_STREQ(e.what(), ("Unable to write to " + kPath).c_str());
        }
    }
    EXPECT_EQ(ini.readInteger("Main", "First", 0), 1);
    // None of the three refused attempts stored Second.
    EXPECT_EQ(ini.readInteger("Main", "Second", 0), 0);
}

TEST_F(IniFileTest, RefusedWriteOfANewFileLeavesNoFile) {
    // Locking the folder before the file exists: a refused write must leave no file at all, empty
    // or partial.
    sim.setFolderReadOnly("C:\\Config", true);
    EXPECT_THROW(ini.writeInteger("Main", "Key", 1), orvo::IniFileError);
    EXPECT_THROW(ini.writeInteger("Main", "Key", 1), orvo::Exception)
        << "an IniFileError is an orvo::Exception";
    EXPECT_FALSE(sim.fileExists(kPath));
}

TEST_F(IniFileTest, ManyValuesGoInOneReplacementKeepingEveryOtherLine) {
    // The file uses LF line ends, comments and a blank line. The expected text shows Key replaced
    // where it stands and Add appended at the end of [Main], before the blank line. [Other] is
    // matched without regard to case, but the key takes the newly written spelling "name". The
    // unknown [New] section goes at the very end, every line keeps LF, and all four values arrive
    // in one call.
    sim.putFile(kPath, "; made by hand\n[Main]\nKey=1\nkept=yes\n\n[Other]\n; why\nName=a\n");
    ini.writeValues(
        {{"Main", "Key", "2"}, {"New", "Fresh", "3"}, {"other", "name", "b"}, {"Main", "Add", "4"}});
    EXPECT_EQ(fileText(), "; made by hand\n[Main]\nKey=2\nkept=yes\nAdd=4\n\n[Other]\n; why\nname=b\n"
                          "[New]\nFresh=3\n");
    // After a successful save, no draft file is left beside the profile.
    EXPECT_FALSE(sim.fileExists(orvo::wholeFileDraft(kPath)));
}

// The ways a save can be refused; each leaves the old file as it was and no draft beside it.
TEST_F(IniFileTest, RefusedSavesLeaveTheOldFileWhole) {
    // The comment line in the old text means a byte comparison also shows that nothing was
    // rewritten.
    const std::string old = "[Main]\r\nKey=1\r\n; note\r\nOther=2\r\n";
    const std::string draft = orvo::wholeFileDraft(kPath);
    // Each refusal pairs a label with a switch: true puts the obstacle in place, and false takes
    // it away so the file can be read and checked afterwards.
    const std::pair<const char*, std::function<void(bool)>> refusals[] = {
        {"read-only folder: no draft", [&](bool on) { sim.setFolderReadOnly("C:\\Config", on); }},
        {"read-only file: no replace", [&](bool on) { sim.setFileReadOnly(kPath, on); }},
        {"stale draft that cannot go",
         [&](bool on) {
             // A draft already in place and marked read-only cannot be removed or overwritten by
             // the save. Switching off unlocks it and then deletes it, so it leaves nothing behind
             // for the check below.
             if (on) sim.putFile(draft, "stale");
             sim.setFileReadOnly(draft, on);
             if (!on) sim.deleteFile(draft);
         }},
    };
    for (const auto& [what, refuse] : refusals) {
        sim.putFile(kPath, old);
        refuse(true);
        // Two values go in one call; neither may reach the file.
        EXPECT_THROW(ini.writeValues({{"Main", "Key", "9"}, {"Main", "New", "9"}}), orvo::IniFileError)
            << what;
        // The obstacle comes off before the checks, so they read the file as the refused save left
        // it.
        refuse(false);
        EXPECT_EQ(fileText(), old) << what;
        EXPECT_FALSE(sim.fileExists(draft)) << what;
    }
}

// Another program holding the file for a moment (a scanner, a backup) delays the save; one that keeps
// holding it refuses it, and the old file stays whole.
TEST_F(IniFileTest, AFileHeldForAMomentIsSavedOnceFreed) {
    const std::string old = "[Main]\r\nKey=1\r\n";
    // refusals is how many attempts sim refuses while holding the file. The cases show that
    // writeValues gets through a hold of one or three refusals but gives up, with an exception, on
    // fifty.
    const struct {
        int refusals;
        bool saved;
    } cases[] = {{1, true}, {3, true}, {50, false}};
    for (const auto& c : cases) {
        sim.putFile(kPath, old);
        // Each case starts from the old text and a fresh hold.
        sim.holdFile(kPath, c.refusals);
        if (c.saved) {
            EXPECT_NO_THROW(ini.writeValues({{"Main", "Key", "9"}})) << c.refusals;
            EXPECT_EQ(fileText(), "[Main]\r\nKey=9\r\n") << c.refusals;
        } else {
            EXPECT_THROW(ini.writeValues({{"Main", "Key", "9"}}), orvo::IniFileError) << c.refusals;
            EXPECT_EQ(fileText(), old) << c.refusals;
        }
        // Releases whatever hold is left before the next case. In either outcome, no draft may
        // remain.
        sim.holdFile(kPath, 0);
        EXPECT_FALSE(sim.fileExists(orvo::wholeFileDraft(kPath))) << c.refusals;
    }
}

// A truncated draft from an interrupted save is already there. The write must get past it, produce
// the full file and leave no draft.
TEST_F(IniFileTest, AStaleDraftOfAKilledSaveGivesWay) {
    sim.putFile(kPath, "[Main]\r\nKey=1\r\n");
    sim.putFile(orvo::wholeFileDraft(kPath), "[Main]\r\nKe");
    ini.writeInteger("Main", "Key", 2);
    EXPECT_EQ(fileText(), "[Main]\r\nKey=2\r\n");
    EXPECT_FALSE(sim.fileExists(orvo::wholeFileDraft(kPath)));
}

} // namespace
