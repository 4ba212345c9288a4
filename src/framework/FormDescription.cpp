/*
 * Parses the text form of a form description into a tree of FormObject values, using one
 * recursive-descent Parser that walks a single string by an index. parseFormDescription reads
 * exactly one top-level object block, then allows only blanks or comments after its 'end'.
 * parseObject reads the object header, then loops over nested object blocks and name = value
 * properties, while value() picks a string, number, set, list, binary or name reader by the first
 * character. All readers share the cursor i_ and report errors through fail(), which throws with
 * the cursor's line, and a depth counter caps how deeply objects and lists nest.
 */
#include "FormDescription.h"

#include "Exception.h"

#include <cctype>
#include <cstdlib>

namespace orvo {

namespace {

// Holds a reference to the text, not a copy, so the string must outlive the parser; the cursor
// only moves forward except where a lookahead restores a saved position.
class Parser {
public:
    explicit Parser(const std::string& text)
        : s_(text) {}

    FormObject parseObject() {
        // Counts this object against the nesting limit for as long as it and its children are
        // being read.
        Nesting nesting(*this);
        expectWord("object");
        FormObject obj;
        // The header is either 'object Name: TClass' or just 'object TClass'; e.g. 'object
        // Button1: TButton' gives name Button1 and class TButton, while 'object TButton' leaves
        // the name empty.
        std::string first = identifier();
        skipBlanks();
        if (peek() == ':') {
            ++i_;
            obj.name = first;
            obj.className = identifier();
        } else {
            obj.className = first;
        }
        for (;;) {
            skipBlanks();
            if (atEnd()) fail("missing 'end'");
            // Saved so a nested block can be re-read from its 'object' keyword, which the
            // recursive call expects to see.
            size_t save = i_;
            std::string word = identifier();
            // 'end' and 'object' are tested before dotted parts are joined, so neither can be the
            // first part of a property name.
            if (word == "end") return obj;
            if (word == "object") {
                i_ = save;
                obj.children.push_back(parseObject());
                continue;
            }
            while (peek() == '.') { // dotted names address sub-properties by their full name
                ++i_;
                word += '.';
                word += identifier();
            }
            skipBlanks();
            if (peek() != '=') fail("'=' expected after " + word);
            ++i_;
            // Properties keep their file order, and a repeated name is appended again rather than
            // replacing the earlier one.
            obj.properties.emplace_back(word, value());
        }
    }

    // Only whitespace and // comments may follow the root block's 'end'.
    void expectEnd() {
        skipBlanks();
        if (!atEnd()) fail("text after the last 'end'");
    }

private:
    // Bounds recursion so that hostile text raises instead of exhausting the stack.
    struct Nesting {
        explicit Nesting(Parser& p)
            : parser(p) {
            // Depth 201 is the first to fail; because fail throws from the constructor, this
            // level's destructor does not run.
            if (++parser.depth_ > kMaxDepth) parser.fail("nesting too deep");
        }
        // Also runs while a deeper failure unwinds, so depth_ stays equal to the number of levels
        // still open.
        ~Nesting() { --parser.depth_; }
        Parser& parser;
    };
    static constexpr int kMaxDepth = 200;

    PropertyValue value() {
        skipBlanks();
        char c = peek();
        if (c == '\'' || c == '#') return PropertyValue::ofString(stringLiteral());
        // A leading sign always means a number here, so a name value can never start with + or -.
        if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) return number();
        if (c == '[') return setValue();
        if (c == '(') {
            // Lists count toward the depth limit because their items can themselves be lists.
            Nesting nesting(*this);
            return listValue();
        }
        if (c == '{') return binaryValue();
        // Any other start must be a name; identifier() fails with 'name expected' if no name
        // character is here.
        return PropertyValue::ofIdentifier(identifier());
    }

    // Joins quoted runs and #code characters written side by side; e.g. 'It''s'#13 reads It, then
    // two quotes as one quote, then s, then byte 13.
    std::string stringLiteral() {
        std::string out;
        for (;;) {
            char c = peek();
            if (c == '\'') {
                ++i_;
                for (;;) {
                    // A quoted run may not cross a line end; text over several lines is joined
                    // only with '+'.
                    if (atEnd() || s_[i_] == '\n') fail("unterminated text");
                    if (s_[i_] == '\'') {
                        if (i_ + 1 < s_.size() && s_[i_ + 1] == '\'') {
                            out += '\'';
                            i_ += 2;
                            continue;
                        }
                        ++i_;
                        break;
                    }
                    out += s_[i_++];
                }
            } else if (c == '#') {
                ++i_;
                size_t start = i_;
                while (std::isdigit(static_cast<unsigned char>(peek()))) ++i_;
                if (start == i_) fail("character code expected");
                // The digits are already checked, so strtol can only overflow, which gives
                // LONG_MAX and is then caught by the range test.
                long code = std::strtol(s_.substr(start, i_ - start).c_str(), nullptr, 10);
                if (code < 0 || code > 255) fail("character code out of range");
                // Codes 128 to 255 become single bytes, not multi-byte characters.
                out += static_cast<char>(code);
            } else {
                break;
            }
            // A literal continues over "+" at a line end.
            size_t save = i_;
            skipBlanks();
            if (peek() == '+') {
                ++i_;
                skipBlanks();
                continue;
            }
            // Without '+' the skipped blanks are given back, so a following piece continues the
            // literal only if it touches this one.
            i_ = save;
        }
        return out;
    }

    // Collects a sign, digits, dots and exponent letters, then lets strtod or strtoll judge the
    // whole text; e.g. 1.5e-3 becomes a Float and 42 an integer.
    PropertyValue number() {
        size_t start = i_;
        if (peek() == '-' || peek() == '+') ++i_;
        bool isFloat = false;
        while (!atEnd() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.' ||
                            s_[i_] == 'e' || s_[i_] == 'E')) {
            if (!std::isdigit(static_cast<unsigned char>(s_[i_]))) isFloat = true;
            const bool exponent = s_[i_] == 'e' || s_[i_] == 'E';
            ++i_;
            if (exponent && (peek() == '-' || peek() == '+')) ++i_; // stored floats carry signed exponents
        }
        std::string text = s_.substr(start, i_ - start);
        char* end = nullptr;
        PropertyValue v;
        if (isFloat) {
            v.kind = PropertyValue::Kind::Float;
            v.real = std::strtod(text.c_str(), &end);
        } else {
            v.integer = std::strtoll(text.c_str(), &end, 10);
        }
        // Rejects texts the scan took but the conversion stops inside, such as 1.2.3, 1e or a bare
        // sign.
        if (!end || *end != '\0') fail("bad number " + text);
        return v;
    }

    // Reads names between brackets, with commas optional; an unclosed set ends in 'name expected'
    // at the end of the text.
    PropertyValue setValue() {
        ++i_;
        PropertyValue v;
        v.kind = PropertyValue::Kind::Set;
        for (;;) {
            skipBlanks();
            if (peek() == ']') {
                ++i_;
                return v;
            }
            v.items.push_back(identifier());
            skipBlanks();
            if (peek() == ',') ++i_;
        }
    }

    // Each item is stored as one string: an integer as its decimal text, any other kind as its
    // text field.
    PropertyValue listValue() {
        ++i_;
        PropertyValue v;
        v.kind = PropertyValue::Kind::List;
        for (;;) {
            skipBlanks();
            if (atEnd()) fail("unterminated list");
            if (peek() == ')') {
                ++i_;
                return v;
            }
            PropertyValue item = value();
            v.items.push_back(item.kind == PropertyValue::Kind::Integer ? std::to_string(item.integer)
                                                                        : item.text);
        }
    }

    // Pairs of hex digits become bytes, high digit first, with whitespace allowed anywhere but no
    // comments; e.g. {0A ff} gives bytes 10 and 255.
    PropertyValue binaryValue() {
        ++i_;
        PropertyValue v;
        v.kind = PropertyValue::Kind::Binary;
        int pending = -1;
        for (;;) {
            if (atEnd()) fail("unterminated binary data");
            char c = s_[i_++];
            if (c == '}') break;
            if (std::isspace(static_cast<unsigned char>(c))) continue;
            int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                    : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                                                                : -1;
            if (d < 0) fail("bad hexadecimal digit");
            if (pending < 0) {
                pending = d;
            } else {
                v.bytes.push_back(static_cast<uint8_t>(pending * 16 + d));
                pending = -1;
            }
        }
        if (pending >= 0) fail("odd number of hexadecimal digits");
        return v;
    }

    // A name is letters, digits and underscores and may start with a digit.
    std::string identifier() {
        skipBlanks();
        size_t start = i_;
        while (!atEnd() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) ++i_;
        if (start == i_) fail("name expected");
        return s_.substr(start, i_ - start);
    }

    void expectWord(const char* word) {
        if (identifier() != word) fail(std::string("'") + word + "' expected");
    }

    // Skips whitespace and // comments up to their line end, in any mix.
    void skipBlanks() {
        while (!atEnd()) {
            if (std::isspace(static_cast<unsigned char>(s_[i_]))) {
                ++i_;
            } else if (s_.compare(i_, 2, "//") == 0) {
                while (!atEnd() && s_[i_] != '\n') ++i_;
            } else {
                break;
            }
        }
    }

    // Gives '\0' at the end so callers can test the next character without a bounds check.
    char peek() const { return atEnd() ? '\0' : s_[i_]; }
    bool atEnd() const { return i_ >= s_.size(); }

    // The line is one plus the newlines before the cursor, so it points to where reading stopped.
    [[noreturn]] void fail(const std::string& what) const {
        int line = 1;
        for (size_t k = 0; k < i_ && k < s_.size(); ++k)
            if (s_[k] == '\n') ++line;
        throw Exception("Form description, line " + std::to_string(line) + ": " + what);
    }

    const std::string& s_;
    size_t i_ = 0;
    int depth_ = 0;
};

} // namespace

FormObject parseFormDescription(const std::string& text) {
    Parser p(text);
    FormObject root = p.parseObject();
    p.expectEnd();
    return root;
}

} // namespace orvo
