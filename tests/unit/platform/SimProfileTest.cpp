// The simulated desktop's profile files: lookup ignores case, read-only folders refuse writes.
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

namespace {

TEST(SimProfile, ReadsAndWritesThroughFiles) {
    orvo::sim::SimPort sim;
    EXPECT_EQ(sim.readProfileString("C:\\Cfg\\a.ini", "Main", "Speed", "fb"), "fb");
    EXPECT_FALSE(sim.fileExists("C:\\Cfg\\a.ini")) << "reading never creates the file";
    ASSERT_TRUE(sim.writeProfileString("C:\\Cfg\\a.ini", "Main", "Speed", "4"));
    EXPECT_EQ(sim.readProfileString("c:\\cfg\\A.INI", "main", "speed", "fb"), "4");
    std::string text;
    ASSERT_TRUE(sim.fileText("C:\\CFG\\a.ini", text));
    EXPECT_EQ(text, "[Main]\r\nSpeed=4\r\n");
}

TEST(SimProfile, ReadOnlyFolderRefusesWritesOnly) {
    orvo::sim::SimPort sim;
    sim.putFile("C:\\Locked\\a.ini", "[Main]\r\nSpeed=1\r\n");
    sim.setFolderReadOnly("C:\\Locked", true);
    EXPECT_FALSE(sim.writeProfileString("C:\\Locked\\a.ini", "Main", "Speed", "2"));
    EXPECT_FALSE(sim.writeProfileString("c:\\locked\\new.ini", "Main", "Speed", "2"));
    EXPECT_FALSE(sim.fileExists("C:\\Locked\\new.ini"));
    EXPECT_EQ(sim.readProfileString("C:\\Locked\\a.ini", "Main", "Speed", "fb"), "1");
    EXPECT_TRUE(sim.writeProfileString("C:\\Locked\\Sub\\a.ini", "Main", "Speed", "2")) << "only that folder";
    sim.setFolderReadOnly("C:\\Locked\\", false);
    EXPECT_TRUE(sim.writeProfileString("C:\\Locked\\a.ini", "Main", "Speed", "2"));
}

} // namespace
