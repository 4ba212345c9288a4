// Setting a key in profile text: in place, at the end of its section, or in a new section.
#include "platform/ProfileText.h"

#include <gtest/gtest.h>

namespace {

using orvo::profile::read;
using orvo::profile::write;

// One write case holds the text before, the section, key and value written, and the exact text
// expected after.
struct WriteCase {
    const char* what;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// The rows fix where a write lands. An existing key is replaced in its own line, keeping that
// line's break. A new key goes after the last key line of the first matching section, before any
// blank lines that end it. A missing section is appended at the end. The break style comes from
// the first break in the text: "; note\n[Main]\r\n..." gets "C=3\n" even though its section uses
// CRLF, and an empty text gets CRLF. In the case-insensitive row the key is rewritten in the
// caller's spelling, while the header stays as stored.
const WriteCase kWriteCases[] = {
    {"new file", "", "Main", "Speed", "5", "[Main]\r\nSpeed=5\r\n"},
    {"replace in place, CRLF kept", "[Main]\r\nSpeed=1\r\nSize=2\r\n", "Main", "Speed", "7",
     "[Main]\r\nSpeed=7\r\nSize=2\r\n"},
    {"replace in place, LF kept", "[Main]\nSpeed=1\nSize=2\n", "Main", "Speed", "7",
     "[Main]\nSpeed=7\nSize=2\n"},
    {"replace matches without case", "[MAIN]\r\nSPEED=1\r\n", "Main", "speed", "7", "[MAIN]\r\nspeed=7\r\n"},
    {"replace last line without break", "[Main]\r\nSpeed=1", "Main", "Speed", "7", "[Main]\r\nSpeed=7"},
    {"new key at end of its section, not end of file", "[Main]\r\nA=1\r\n[Other]\r\nB=2\r\n", "Main", "C",
     "3", "[Main]\r\nA=1\r\nC=3\r\n[Other]\r\nB=2\r\n"},
    {"new key before blank lines that end the section", "[Main]\r\nA=1\r\n\r\n[Other]\r\n", "Main", "C", "3",
     "[Main]\r\nA=1\r\nC=3\r\n\r\n[Other]\r\n"},
    {"new key in an empty section", "[Main]\r\n[Other]\r\n", "Main", "C", "3",
     "[Main]\r\nC=3\r\n[Other]\r\n"},
    {"new key in last section without final break", "[Main]\r\nA=1", "Main", "C", "3",
     "[Main]\r\nA=1\r\nC=3\r\n"},
    {"new section at the end", "[Main]\r\nA=1\r\n", "Other", "B", "2", "[Main]\r\nA=1\r\n[Other]\r\nB=2\r\n"},
    {"new section after text without final break", "[Main]\r\nA=1", "Other", "B", "2",
     "[Main]\r\nA=1\r\n[Other]\r\nB=2\r\n"},
    {"first matching section gets the key", "[Main]\r\nA=1\r\n[Main]\r\nB=2\r\n", "Main", "B", "9",
     "[Main]\r\nA=1\r\nB=9\r\n[Main]\r\nB=2\r\n"},
    {"comment keeps its place", "[Main]\r\n;Speed=1\r\nSpeed=2\r\n", "Main", "Speed", "3",
     "[Main]\r\n;Speed=1\r\nSpeed=3\r\n"},
    {"new key in an LF file ends with LF", "[Main]\nA=1\n[Other]\nB=2\n", "Main", "C", "3",
     "[Main]\nA=1\nC=3\n[Other]\nB=2\n"},
    {"new section in an LF file ends with LF", "[Main]\nA=1", "Other", "B", "2",
     "[Main]\nA=1\n[Other]\nB=2\n"},
    {"the first line break sets the style", "; note\n[Main]\r\nA=1\r\n", "Main", "C", "3",
     "; note\n[Main]\r\nA=1\r\nC=3\n"},
    {"a byte order mark is kept and skipped", "\xEF\xBB\xBF[Main]\r\nA=1\r\n", "Main", "A", "2",
     "\xEF\xBB\xBF[Main]\r\nA=2\r\n"},
};

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

// Besides the exact text, every result must read back the written value, which ties write to read.
TEST_P(ProfileWrite, ProducesTheText) {
    const WriteCase& c = GetParam();
    const std::string after = write(c.before, c.section, c.key, c.value);
    EXPECT_EQ(after, c.after) << c.what;
    EXPECT_EQ(read(after, c.section, c.key, "fallback"), c.value) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileWrite, testing::ValuesIn(kWriteCases));

// Twenty keys alternate between two sections that are created on their first write. Then K4 is
// rewritten through lower-case names, and every key is read back through upper-case section names.
TEST(ProfileWriteSequence, ManyKeysReadBackAndOthersUntouched) {
    std::string text = "; header\n[Keep]\nx=1\n";
    for (int i = 0; i < 20; ++i) {
        // Even i goes to "Even" and odd i to "Odd", so K0..K19 split ten and ten, with values 0,
        // 1, 4, 9 and so on.
        const std::string section = i % 2 ? "Odd" : "Even";
        text = write(text, section, "K" + std::to_string(i), std::to_string(i * i));
    }
    // "even" and "k4" must find the stored Even and K4, so this replaces a value instead of adding
    // a second section.
    text = write(text, "even", "k4", "replaced");
    for (int i = 0; i < 20; ++i) {
        const std::string section = i % 2 ? "ODD" : "EVEN";
        const std::string expected = i == 4 ? "replaced" : std::to_string(i * i);
        EXPECT_EQ(read(text, section, "k" + std::to_string(i), "-"), expected) << i;
    }
    EXPECT_EQ(read(text, "Keep", "x", "-"), "1");
    // rfind from position 0 only matches at the start, so this checks that the header and Keep
    // section are still the untouched prefix.
    EXPECT_EQ(text.rfind("; header\n[Keep]\nx=1\n", 0), 0u) << text;
}

} // namespace
