// Reading a key out of profile text.
#include "platform/ProfileText.h"

#include <gtest/gtest.h>

namespace {

using orvo::profile::read;

// One table row holds the label printed on failure, the profile text, and the section and key
// asked for. It also holds the value read must return when the fallback passed in is "fallback".
struct ReadCase {
    const char* what;
    const char* text;
    const char* section;
    const char* key;
    const char* expected;
};

const ReadCase kReadCases[] = {
    {"plain", "[Main]\r\nSpeed=5\r\n", "Main", "Speed", "5"},
    {"section case", "[MAIN]\r\nSpeed=5\r\n", "main", "Speed", "5"},
    {"key case", "[Main]\r\nSPEED=5\r\n", "Main", "speed", "5"},
    {"blanks around key and value", "[Main]\r\n  Speed  =   5 7  \r\n", "Main", "Speed", "5 7"},
    {"tab blanks", "[Main]\n\tSpeed\t=\tfast\t\n", "Main", "Speed", "fast"},
    {"double quotes removed", "[Main]\nName=\"  Orvo  \"\n", "Main", "Name", "  Orvo  "},
    {"single quotes removed", "[Main]\nName='x y'\n", "Main", "Name", "x y"},
    {"one pair of quotes only", "[Main]\nName=\"\"a\"\"\n", "Main", "Name", "\"a\""},
    {"unbalanced quote kept", "[Main]\nName=\"abc\n", "Main", "Name", "\"abc"},
    {"lone quote kept", "[Main]\nName=\"\n", "Main", "Name", "\""},
    {"empty value is a value", "[Main]\nName=\n", "Main", "Name", ""},
    {"value keeps later equals", "[Main]\nExpr=a=b\n", "Main", "Expr", "a=b"},
    {"LF file", "[A]\nx=1\n[Main]\nSpeed=9\n", "Main", "Speed", "9"},
    {"CRLF file", "[A]\r\nx=1\r\n[Main]\r\nSpeed=9\r\n", "Main", "Speed", "9"},
    {"no final line break", "[Main]\r\nSpeed=9", "Main", "Speed", "9"},
    {"key of another section ignored", "[Other]\nSpeed=1\n[Main]\nSize=2\n", "Main", "Speed", "fallback"},
    {"key before any section ignored", "Speed=1\n[Main]\n", "Main", "Speed", "fallback"},
    {"comment line is no key", "[Main]\n;Speed=1\n", "Main", "Speed", "fallback"},
    {"indented comment", "[Main]\n   ;Speed=1\n", "Main", "Speed", "fallback"},
    {"line without equals", "[Main]\nSpeed\n", "Main", "Speed", "fallback"},
    {"missing section", "[Other]\nSpeed=1\n", "Main", "Speed", "fallback"},
    {"empty text", "", "Main", "Speed", "fallback"},
    {"first matching section wins", "[Main]\nA=1\n[Main]\nSpeed=2\n", "Main", "Speed", "fallback"},
    {"first of two equal sections", "[main]\nSpeed=1\n[MAIN]\nSpeed=2\n", "Main", "Speed", "1"},
    {"first of two equal keys", "[Main]\nSpeed=1\nspeed=2\n", "Main", "Speed", "1"},
    {"section name is not a prefix", "[MainX]\nSpeed=1\n", "Main", "Speed", "fallback"},
    {"key name is not a prefix", "[Main]\nSpeedy=1\n", "Main", "Speed", "fallback"},
};

class ProfileRead : public testing::TestWithParam<ReadCase> {};

// Each row runs as its own test case. The row's label goes into the failure message, so a failing
// row can be found without counting rows.
TEST_P(ProfileRead, FindsTheValue) {
    const ReadCase& c = GetParam();
    // The fallback is the same literal for every row, so an expected "fallback" can only come from
    // read finding no matching line.
    EXPECT_EQ(read(c.text, c.section, c.key, "fallback"), c.expected) << c.what;
}

// ValuesIn makes one parameter per row of kReadCases, so adding a row needs no other change.
INSTANTIATE_TEST_SUITE_P(Table, ProfileRead, testing::ValuesIn(kReadCases));

} // namespace
