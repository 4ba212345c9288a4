// The text form of a description: values of every kind, nesting, and errors with their line.
#include "framework/Exception.h"
#include "framework/FormDescription.h"

#include <gtest/gtest.h>

namespace {

using orvo::FormObject;
using orvo::PropertyValue;
using Kind = orvo::PropertyValue::Kind;

// The value of the only property of `object X: T <text> end`.
PropertyValue valueOf(const std::string& text) {
    // Wraps the value in a one-property object, so each case tests only the value syntax.
    FormObject o = orvo::parseFormDescription("object X: TX\n  P = " + text + "\nend\n");
    EXPECT_EQ(o.properties.size(), 1u) << text;
    // A default PropertyValue is returned when no property was read, so the caller's checks fail
    // instead of reading past an empty vector.
    return o.properties.empty() ? PropertyValue() : o.properties.front().second;
}

struct StringCase {
    const char* source;
    std::string expected;
};

// A doubled quote inside quotes is one quote. `#n` is a character code. Adjacent pieces, or pieces
// joined by `+` even across lines, form one string. `;` and `//` inside quotes stay as text.
const StringCase kStringCases[] = {
    {"'plain'", "plain"},
    {"''", ""},
    {"'it''s'", "it's"},
    {"''''", "'"},
    {"'a'#13#10'b'", "a\r\nb"},
    {"#65#66", "AB"},
    {"#0", std::string(1, '\0')},
    {"#255", "\xff"},
    {"'one ' +\n    'two'", "one two"},
    {"'a' +\n  #9 +\n  'b'", "a\tb"},
    {"'x'  +  'y'", "xy"},
    {"'semi; // not a comment'", "semi; // not a comment"},
};

TEST(FormDescriptionValues, Strings) {
    for (const StringCase& c : kStringCases) {
        PropertyValue v = valueOf(c.source);
        EXPECT_EQ(v.kind, Kind::String) << c.source;
        EXPECT_EQ(v.text, c.expected) << c.source;
    }
}

TEST(FormDescriptionValues, Integers) {
    // The cases reach both -2^31 and 2^32 - 1, so the result must be held wider than 32 bits. A
    // leading `+` is accepted.
    const std::pair<const char*, int64_t> cases[] = {{"0", 0},
                                                     {"42", 42},
                                                     {"-7", -7},
                                                     {"+7", 7},
                                                     {"-2147483648", -2147483648LL},
                                                     {"4294967295", 4294967295LL}};
    for (const auto& [source, expected] : cases) {
        PropertyValue v = valueOf(source);
        EXPECT_EQ(v.kind, Kind::Integer) << source;
        EXPECT_EQ(v.integer, expected) << source;
    }
}

TEST(FormDescriptionValues, Floats) {
    // Either a point or an exponent makes a Float; "3e2" has no point. The exponent letter may be
    // either case. Trailing zeros do not change the value.
    const std::pair<const char*, double> cases[] = {
        {"1.5", 1.5},      {"-0.25", -0.25},   {"1.500000000000000000", 1.5},
        {"2.5E+2", 250.0}, {"1.5E-3", 0.0015}, {"3e2", 300.0}};
    for (const auto& [source, expected] : cases) {
        PropertyValue v = valueOf(source);
        EXPECT_EQ(v.kind, Kind::Float) << source;
        EXPECT_DOUBLE_EQ(v.real, expected) << source;
    }
}

TEST(FormDescriptionValues, IdentifiersSetsListsAndBinary) {
    PropertyValue id = valueOf("poScreenCenter");
    EXPECT_EQ(id.kind, Kind::Identifier);
    EXPECT_EQ(id.text, "poScreenCenter");

    PropertyValue set = valueOf("[fsBold, fsItalic]");
    EXPECT_EQ(set.kind, Kind::Set);
    EXPECT_EQ(set.items, (std::vector<std::string>{"fsBold", "fsItalic"}));
    EXPECT_TRUE(valueOf("[]").items.empty());
    // Spaces around the items and the commas are dropped.
    EXPECT_EQ(valueOf("[ akLeft ,akTop ]").items, (std::vector<std::string>{"akLeft", "akTop"}));

    PropertyValue list = valueOf("(\n    'first'\n    'sec''ond'\n    12)");
    EXPECT_EQ(list.kind, Kind::List);
    // List items are kept as text: the quoted item is unquoted, with its doubled quote made
    // single, and the number 12 becomes "12".
    EXPECT_EQ(list.items, (std::vector<std::string>{"first", "sec'ond", "12"}));
    EXPECT_TRUE(valueOf("()").items.empty());

    PropertyValue bin = valueOf("{\n    0A ff 10\n    7F}");
    EXPECT_EQ(bin.kind, Kind::Binary);
    // Hex pairs may be separated by spaces or newlines, and the digits may be in either case.
    EXPECT_EQ(bin.bytes, (std::vector<uint8_t>{0x0A, 0xFF, 0x10, 0x7F}));
    EXPECT_TRUE(valueOf("{}").bytes.empty());
}

// Properties and children are stored in separate lists, each in text order. Top therefore comes
// third among the properties even though it follows Panel1. Dotted names stay whole, the comment
// line is skipped, and an object given only a class gets an empty name.
TEST(FormDescriptionStructure, NestedObjectsDottedNamesInStoredOrder) {
    const FormObject root = orvo::parseFormDescription(R"(object MainForm: TMainForm
  Left = 10
  Font.Style = [fsBold]
  // a comment line
  object Panel1: TPanel
    Caption = 'P'
    object Label1: TLabel
      Constraints.MinWidth = 3
    end
  end
  Top = 20
  object TPanel
  end
end
)");
    EXPECT_EQ(root.name, "MainForm");
    EXPECT_EQ(root.className, "TMainForm");
    ASSERT_EQ(root.properties.size(), 3u);
    EXPECT_EQ(root.properties[0].first, "Left");
    EXPECT_EQ(root.properties[1].first, "Font.Style");
    EXPECT_EQ(root.properties[2].first, "Top");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "Panel1");
    ASSERT_EQ(root.children[0].children.size(), 1u);
    EXPECT_EQ(root.children[0].children[0].className, "TLabel");
    EXPECT_EQ(root.children[0].children[0].properties[0].first, "Constraints.MinWidth");
    EXPECT_EQ(root.children[1].name, "");
    EXPECT_EQ(root.children[1].className, "TPanel");
}

struct ErrorCase {
    const char* what;
    const char* text;
    int line;
};

const ErrorCase kErrorCases[] = {
    {"empty", "", 1},
    {"not an object", "thing A: T\nend\n", 1},
    {"missing end", "object A: T\n  Left = 1\n", 3},
    {"missing equals", "object A: T\n  Left 1\nend\n", 2},
    {"unterminated text", "object A: T\n  Caption = 'abc\nend\n", 2},
    {"bad character code", "object A: T\n\n  Caption = #300\nend\n", 3},
    {"code without digits", "object A: T\n  Caption = #x\nend\n", 2},
    {"bad number", "object A: T\n  Left = 1.2.3\nend\n", 2},
    {"lone minus", "object A: T\n  Left = -\nend\n", 2},
    {"odd hex digits", "object A: T\n  Data = {ABC}\nend\n", 2},
    {"bad hex digit", "object A: T\n  Data = {AZ}\nend\n", 2},
    {"unterminated binary", "object A: T\n  Data = {AB\n", 3},
    {"unterminated list", "object A: T\n  Items = ('a'\n", 3},
    {"unterminated set", "object A: T\n  Style = [a, b\n", 3},
    {"text after the end", "object A: T\nend\nobject B: T\nend\n", 3},
};

TEST(FormDescriptionErrors, RaiseWithTheLine) {
    for (const ErrorCase& c : kErrorCases) {
        try {
            orvo::parseFormDescription(c.text);
            ADD_FAILURE() << c.what << ": parsed";
        } catch (const orvo::Exception& e) {
            const std::string expected = "line " + std::to_string(c.line) + ":";
            // Only a "line N:" substring is required; the rest of the message is free.
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(FormDescriptionErrors, DeepNestingRaisesInsteadOfOverflowing) {
    // 200000 nested opening brackets must give orvo::Exception rather than exhaust the stack.
    const std::string lists = "object A: T\n  P = " + std::string(200000, '(') + "\nend\n";
    EXPECT_THROW(orvo::parseFormDescription(lists), orvo::Exception);
    std::string objects;
    // 100000 object headers with no end each open one more level of nesting.
    for (int i = 0; i < 100000; ++i) objects += "object A: T\n";
    EXPECT_THROW(orvo::parseFormDescription(objects), orvo::Exception);
}

} // namespace
