// Which kernel level the engine starts at: the best the processor has, within a user's and a benchmark's
// caps.
#include "engine_internal.h"
#include "roriveder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvo::test {
namespace {

using engine::Level;

void setLevelVariable(const char* value) {
#ifdef _WIN32
    // On Windows an empty value clears the variable, standing in for the unsetenv branch.
    _putenv_s("ORVO_ENGINE_LEVEL", value ? value : "");
#else
    if (value)
        setenv("ORVO_ENGINE_LEVEL", value, 1);
    else
        unsetenv("ORVO_ENGINE_LEVEL");
#endif
}

class Levels : public ::testing::Test {
protected:
    // Clears the variable, lifts the benchmark cap to the highest level and reruns Fun8, so each
    // test starts from the unrestricted level.
    void TearDown() override {
        setLevelVariable(nullptr);
        engine::capLevel(engine::kAvx512);
        RoriveDerFun8();
    }
};

// The level a request can reach on this processor: on one whose best is avx2, asking for avx512
// expects avx2.
Level atMost(Level lv) {
    return lv < engine::bestLevel() ? lv : engine::bestLevel();
}

TEST_F(Levels, NamesRoundTripAndUnknownOnesAreRefused) {
    // Names must match exactly: an empty string, a different case, a trailing space and a bare
    // prefix are all refused.
    const struct {
        const char* name;
        bool known;
        Level lv;
    } cases[] = {{"scalar", true, engine::kScalar}, {"sse2", true, engine::kSse2},
                 {"sse41", true, engine::kSse41},   {"avx2", true, engine::kAvx2},
                 {"avx512", true, engine::kAvx512}, {"", false, engine::kScalar},
                 {"AVX2", false, engine::kScalar},  {"sse", false, engine::kScalar},
                 {"avx2 ", false, engine::kScalar}};
    for (const auto& c : cases) {
        Level lv = engine::kScalar;
        EXPECT_EQ(c.known, engine::levelNamed(c.name, lv)) << "'" << c.name << "'";
        // Nothing about lv is checked after a refused name.
        if (!c.known) continue;
        EXPECT_EQ(c.lv, lv) << c.name;
        // levelName must give back the same spelling that levelNamed accepted.
        EXPECT_STREQ(c.name, engine::levelName(lv));
    }
}

// Fun8 picks the best level under the variable; a value it does not know caps nothing.
TEST_F(Levels, VariableCapsTheLevelFun8Picks) {
    const struct {
        const char* value;
        Level want;
    } cases[] = {{"scalar", engine::kScalar},         {"sse2", atMost(engine::kSse2)},
                 {"sse41", atMost(engine::kSse41)},   {"avx2", atMost(engine::kAvx2)},
                 {"avx512", atMost(engine::kAvx512)}, {"fast", engine::bestLevel()},
                 {"", engine::bestLevel()},           {nullptr, engine::bestLevel()}};
    // The nullptr case unsets the variable, which must behave like an unknown value.
    for (const auto& c : cases) {
        setLevelVariable(c.value);
        RoriveDerFun8();
        EXPECT_EQ(c.want, engine::level()) << (c.value ? c.value : "(unset)");
    }
}

// A benchmark's cap and the variable together: the lower one wins.
TEST_F(Levels, BenchmarkCapAndVariableTakeTheLower) {
    setLevelVariable("avx2");
    // With the variable at avx2, each cap is expected to yield the lower of the two: cap scalar
    // gives scalar, and cap avx512 gives avx2, still bounded by what the processor has.
    for (Level cap : {engine::kScalar, engine::kSse2, engine::kSse41, engine::kAvx2, engine::kAvx512}) {
        engine::capLevel(cap);
        RoriveDerFun8();
        EXPECT_EQ(atMost(cap < engine::kAvx2 ? cap : engine::kAvx2), engine::level()) << cap;
    }
}

} // namespace
} // namespace orvo::test
