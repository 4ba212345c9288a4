// Splitting the raw command line into the program path and its arguments.
#include "framework/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

// One table row: a label printed on failure, the raw line and the words expected.
struct SplitCase {
    const char* what;
    std::string raw;
    Args expected;
};

// Blanks, tabs and control characters up to 0x1f separate words. Quotes group text and are
// removed, and a quoted run joins the text next to it. An unclosed quote runs to the end, keeping
// trailing blanks. Backslashes and bytes of 0x80 and above stay part of words.
const SplitCase kSplitCases[] = {
    {"empty line", "", {}},
    {"only blanks", "   \t  ", {}},
    {"one word", "prog", {"prog"}},
    {"blanks separate", "prog  -a   -b", {"prog", "-a", "-b"}},
    {"tabs separate", "prog\t-a\t\t-b", {"prog", "-a", "-b"}},
    {"control characters separate", "prog\r\n-a\x01-b\x1f", {"prog", "-a", "-b"}},
    {"leading and trailing blanks", "  prog -a  ", {"prog", "-a"}},
    {"quoted path keeps blanks",
     "\"C:\\Program Files\\Orvo\\o.exe\" -a",
     {"C:\\Program Files\\Orvo\\o.exe", "-a"}},
    {"quotes removed", "prog \"-start\"", {"prog", "-start"}},
    {"quoted run inside a word", "prog a\"b c\"d", {"prog", "ab cd"}},
    {"two quoted runs", "prog \"a b\"\"c d\"", {"prog", "a bc d"}},
    {"quoted tab kept", "prog \"a\tb\"", {"prog", "a\tb"}},
    {"unclosed quote runs to the end", "prog \"a b  ", {"prog", "a b  "}},
    {"unclosed quote after a word", "prog ab\"c d", {"prog", "abc d"}},
    {"high characters are no separators", "prog \xe9t\xe9", {"prog", "\xe9t\xe9"}},
};

// Runs GivesTheWords once for every row of the table.
class SplitCommandLine : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLine, GivesTheWords) {
    EXPECT_EQ(orvo::splitCommandLine(GetParam().raw), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, SplitCommandLine, testing::ValuesIn(kSplitCases));

TEST(ProgramArguments, DropsTheProgramPath) {
    // The first word is dropped even when it is quoted and holds blanks. A line with no words
    // after it gives an empty list.
    EXPECT_EQ(orvo::programArguments("\"C:\\Program Files\\o.exe\" /s \"-start\""), (Args{"/s", "-start"}));
    EXPECT_EQ(orvo::programArguments("o.exe"), Args{});
    EXPECT_EQ(orvo::programArguments(""), Args{});
    EXPECT_EQ(orvo::programArguments("   "), Args{});
}

} // namespace
