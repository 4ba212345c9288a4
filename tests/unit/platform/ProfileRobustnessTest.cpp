// Profile text that is not a profile at all must not crash the reader or the writer.
#include "platform/ProfileText.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using orvo::profile::read;
using orvo::profile::write;

// Builds size bytes from a pseudo-random sequence seeded with seed, so a failing seed gives the
// same text when it runs again. Every byte value can appear, including zero and line breaks.
std::string garbage(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
}

TEST(ProfileRobustness, BinaryTextGivesTheFallback) {
    // Twenty seeds of 4096 bytes each; the seed goes into the message so a failure names it.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const std::string text = garbage(4096, seed);
        EXPECT_EQ(read(text, "Main", "Speed", "fb"), "fb") << seed;
    }
}

// Each text is read, then written with Speed=5, and the result must read back as 5. Whatever
// broken brackets, bare equals signs or lone carriage returns came before, the writer has to leave
// a Main section that read can find.
TEST(ProfileRobustness, OddLinesAreHarmless) {
    const char* const texts[] = {"[",      "]",      "[[[",          "=",       "==\n=",  "[\n=\n[]\n=x",
                                 "\r\r\r", "\n\n\n", "[Main",        "[Main]]", "\0\0\0", "[Main]\r",
                                 "\r\n",   "[]\n=1", "[Main]\n\r\n="};
    for (const char* t : texts) {
        // This is built from a C string, so "\0\0\0" becomes an empty text here.
        const std::string text(t);
        EXPECT_NO_THROW(read(text, "Main", "Speed", "fb")) << t;
        const std::string after = write(text, "Main", "Speed", "5");
        EXPECT_EQ(read(after, "Main", "Speed", "fb"), "5") << t;
    }
}

TEST(ProfileRobustness, NulBytesInsideALineDoNotEndIt) {
    // The explicit length 21 keeps the embedded zero byte, where the C-string constructor would
    // stop at it.
    const std::string text("[Main]\nA=x\0y\nSpeed=4\n", 21);
    EXPECT_EQ(read(text, "Main", "Speed", "fb"), "4");
    EXPECT_EQ(read(text, "Main", "A", "fb"), std::string("x\0y", 3));
}

TEST(ProfileRobustness, LargeFileOfJunkLines) {
    std::string text;
    std::mt19937 rng(7);
    while (text.size() < 5u * 1024 * 1024) {
        std::string line(20 + rng() % 60, ' ');
        // Each byte is ' ' + 0..89, so lines can hold '[', ']', '=' and ';' but never a line
        // break.
        for (char& c : line) c = static_cast<char>(' ' + rng() % 90);
        text += line + "\r\n";
    }
    EXPECT_EQ(read(text, "NoSuchSection", "Speed", "fb"), "fb");
    const std::string after = write(text, "Appended", "Speed", "3");
    // The writer may only append: the original text must stay an exact prefix of the result.
    EXPECT_EQ(after.compare(0, text.size(), text), 0);
    EXPECT_EQ(read(after, "Appended", "Speed", "fb"), "3");
}

TEST(ProfileRobustness, GarbageThenAValidSection) {
    const std::string text = garbage(100000, 3) + "\r\n[Main]\r\nSpeed=12\r\n";
    // A stray '[' line inside the junk may open some section, but never one named Main before ours.
    EXPECT_EQ(read(text, "Main", "Speed", "fb"), "12");
}

} // namespace
