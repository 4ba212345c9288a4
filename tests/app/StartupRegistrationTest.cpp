/*
 * Tests the logon start entry: the quoted command line, and how ensureStartupRegistration treats
 * entries already in the Run key of the simulated registry.
 */
#include "app/StartupRegistration.h"
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

// The path has spaces, so the command must quote it.
const std::string kExe = "C:\\Program Files\\Orvo Duzada\\OrvoDuzada.exe";

class StartupRegistrationTest : public ::testing::Test {
protected:
    StartupRegistrationTest() { setPort(&sim); }
    ~StartupRegistrationTest() override { setPort(nullptr); }

    std::string stored() {
        std::string v;
        return sim.registryRead(kRunKey, "Orvo Duzada", v) ? v : "<none>";
    }
    sim::SimPort sim;
};

TEST_F(StartupRegistrationTest, WritesTheQuotedPathWithTheStartArgument) {
    EXPECT_EQ(startupCommand(kExe), "\"C:\\Program Files\\Orvo Duzada\\OrvoDuzada.exe\" -start");
    ensureStartupRegistration(kExe);
    EXPECT_EQ(stored(), startupCommand(kExe));
}

TEST_F(StartupRegistrationTest, ReplacesAnEntryOfAnotherCopyAndKeepsACurrentOne) {
    // An entry pointing at another copy is rewritten, and an entry for another program is left as
    // it was.
    sim.registryWrite(kRunKey, "Orvo Duzada", "\"D:\\Old\\OrvoDuzada.exe\" -start");
    sim.registryWrite(kRunKey, "Other Program", "other.exe");
    ensureStartupRegistration(kExe);
    EXPECT_EQ(stored(), startupCommand(kExe));
    std::string other;
    EXPECT_TRUE(sim.registryRead(kRunKey, "Other Program", other));
    EXPECT_EQ(other, "other.exe");
}

} // namespace
