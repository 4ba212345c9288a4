// Random damage to a valid description: the parser either reads it or raises orvo::Exception.
#include "framework/Exception.h"
#include "framework/FormDescription.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The text uses one of each value kind: a negative integer, a doubled quote, character codes, a
// `+` continuation, a float, a set, a list, binary data, an event name and nested objects.
const char* const kValid = R"(object MainForm: TMainForm
  Left = -12
  Caption = 'It''s'#13#10 +
    'here'
  Scale = 1.25
  Font.Style = [fsBold, fsItalic]
  Items = (
    'a'
    'b')
  Data = {0A0B 0C0D}
  OnClick = FormClick
  object Panel1: TPanel
    object Label1: TLabel
      Caption = 'x'
    end
  end
end
)";

// Makes one to four random edits. An edit either erases up to 8 characters, inserts one character
// from kPieces, overwrites a byte with any value, or inserts a copy of up to 15 characters taken
// from elsewhere in the text. It stops early if the text becomes empty.
std::string mutate(std::string s, std::mt19937& rng) {
    static const char kPieces[] = "'#+-.=[](){}:/ \n0123456789abcdefxyzE$";
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits && !s.empty(); ++e) {
        const size_t at = rng() % s.size();
        switch (rng() % 4) {
        case 0:
            s.erase(at, 1 + rng() % 8);
            break;
        case 1:
            // The - 1 keeps the terminating NUL of kPieces from being chosen.
            s.insert(at, 1, kPieces[rng() % (sizeof(kPieces) - 1)]);
            break;
        case 2:
            s[at] = static_cast<char>(rng() & 0xFF);
            break;
        default:
            // substr clamps the count at the end of the string, so a copy that starts near the end
            // comes out shorter.
            s.insert(at, s.substr(rng() % s.size(), rng() % 16));
            break;
        }
    }
    return s;
}

TEST(FormDescriptionFuzz, ParsesOrRaises) {
    ASSERT_NO_THROW(orvo::parseFormDescription(kValid));
    // A fixed seed gives the same 20000 texts on every run, so a failing text can be reproduced.
    std::mt19937 rng(12345);
    int parsed = 0, raised = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = mutate(kValid, rng);
        try {
            orvo::parseFormDescription(text);
            ++parsed;
        } catch (const orvo::Exception&) {
            ++raised;
        } catch (const std::exception& e) {
            // Any other std::exception fails the test. The return stops after the first one, so
            // the output shows a single offending text.
            ADD_FAILURE() << "foreign exception " << e.what() << " for:\n" << text;
            return;
        }
    }
    // Both outcomes must occur, or the mutations tell nothing.
    EXPECT_GT(parsed, 0);
    EXPECT_GT(raised, 0);
}

TEST(FormDescriptionFuzz, PrefixesOfAValidText) {
    const std::string valid = kValid;
    // Every strict prefix is tried, from the empty text up to one character short. Only
    // orvo::Exception is caught, so any other exception escapes and fails the test.
    for (size_t n = 0; n < valid.size(); ++n) {
        try {
            orvo::parseFormDescription(valid.substr(0, n));
        } catch (const orvo::Exception&) {
        }
    }
}

} // namespace
