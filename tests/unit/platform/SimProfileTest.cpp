// The simulated desktop's files: lookup ignores case, read-only folders and files refuse writes.
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Profile reads go through the simulator's file store. A missing file gives the fallback without
// creating anything, and path, section and key are all matched without regard to case.
TEST(SimProfile, ReadsThroughFiles) {
    orvo::sim::SimPort sim;
    EXPECT_EQ(sim.readProfileString("C:\\Cfg\\a.ini", "Main", "Speed", "fb"), "fb");
    EXPECT_FALSE(sim.fileExists("C:\\Cfg\\a.ini")) << "reading never creates the file";
    sim.putFile("C:\\Cfg\\a.ini", "[Main]\r\nSpeed=4\r\n");
    EXPECT_EQ(sim.readProfileString("c:\\cfg\\A.INI", "main", "speed", "fb"), "4");
}

// replaceFile moves the source over the target: afterwards the target holds the source's bytes and
// the source is gone. A second replace therefore fails for lack of a source and leaves the target
// as it was.
TEST(SimFiles, ReplaceMovesTheFileOverTheOther) {
    orvo::sim::SimPort sim;
    sim.putFile("C:\\Cfg\\a.ini", "old");
    ASSERT_TRUE(sim.createNewFile("C:\\Cfg\\a.new", Bytes{'n', 'e', 'w'}));
    EXPECT_TRUE(sim.replaceFile("c:\\cfg\\A.NEW", "C:\\Cfg\\a.ini"));
    std::string text;
    EXPECT_TRUE(sim.fileText("C:\\Cfg\\a.ini", text));
    EXPECT_EQ(text, "new");
    EXPECT_FALSE(sim.fileExists("C:\\Cfg\\a.new"));
    EXPECT_FALSE(sim.replaceFile("C:\\Cfg\\a.new", "C:\\Cfg\\a.ini")) << "nothing left to move";
    EXPECT_TRUE(sim.fileText("C:\\Cfg\\a.ini", text));
    EXPECT_EQ(text, "new");
}

// A read-only folder blocks creating, replacing and deleting inside it, but reading still works. A
// subfolder is not covered, and the folder path matches with or without a trailing backslash.
TEST(SimFiles, ReadOnlyFolderRefusesWritesOnly) {
    orvo::sim::SimPort sim;
    sim.putFile("C:\\Locked\\a.ini", "[Main]\r\nSpeed=1\r\n");
    sim.putFile("C:\\Locked\\b.new", "new");
    sim.setFolderReadOnly("C:\\Locked", true);
    EXPECT_FALSE(sim.createNewFile("c:\\locked\\new.ini", Bytes{'x'}));
    EXPECT_FALSE(sim.fileExists("C:\\Locked\\new.ini"));
    EXPECT_FALSE(sim.replaceFile("C:\\Locked\\b.new", "C:\\Locked\\a.ini"));
    EXPECT_FALSE(sim.deleteFile("C:\\Locked\\b.new"));
    EXPECT_EQ(sim.readProfileString("C:\\Locked\\a.ini", "Main", "Speed", "fb"), "1");
    EXPECT_TRUE(sim.createNewFile("C:\\Locked\\Sub\\a.ini", Bytes{'x'})) << "only that folder";
    sim.setFolderReadOnly("C:\\Locked\\", false);
    EXPECT_TRUE(sim.replaceFile("C:\\Locked\\b.new", "C:\\Locked\\a.ini"));
}

// A read-only target file blocks both replacing and deleting it, and both files stay in place.
// Clearing the flag through a path spelled in different case makes the same replace succeed.
TEST(SimFiles, ReadOnlyFileIsNeitherReplacedNorDeleted) {
    orvo::sim::SimPort sim;
    sim.putFile("C:\\Cfg\\a.ini", "old");
    sim.putFile("C:\\Cfg\\a.new", "new");
    sim.setFileReadOnly("c:\\cfg\\A.ini", true);
    EXPECT_FALSE(sim.replaceFile("C:\\Cfg\\a.new", "C:\\Cfg\\a.ini"));
    EXPECT_FALSE(sim.deleteFile("C:\\Cfg\\a.ini"));
    std::string text;
    EXPECT_TRUE(sim.fileText("C:\\Cfg\\a.ini", text));
    EXPECT_EQ(text, "old");
    EXPECT_TRUE(sim.fileExists("C:\\Cfg\\a.new"));
    sim.setFileReadOnly("C:\\Cfg\\a.ini", false);
    EXPECT_TRUE(sim.replaceFile("C:\\Cfg\\a.new", "C:\\Cfg\\a.ini"));
}

} // namespace
