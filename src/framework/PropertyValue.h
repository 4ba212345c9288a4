#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// A value as a form description stores it.
struct PropertyValue {
    enum class Kind { Integer, Float, String, Identifier, Set, List, Binary };
    Kind kind = Kind::Integer;
    int64_t integer = 0;
    double real = 0;
    std::string text;               // String, Identifier
    std::vector<std::string> items; // Set members, or List entries (as their text)
    std::vector<uint8_t> bytes;     // Binary

    static PropertyValue ofInteger(int64_t v) {
        PropertyValue p;
        p.integer = v;
        return p;
    }
    static PropertyValue ofString(std::string s) {
        PropertyValue p;
        p.kind = Kind::String;
        p.text = std::move(s);
        return p;
    }
    static PropertyValue ofIdentifier(std::string s) {
        PropertyValue p;
        p.kind = Kind::Identifier;
        p.text = std::move(s);
        return p;
    }
    static PropertyValue ofBool(bool b) { return ofIdentifier(b ? "True" : "False"); }

    // Conversions raise orvo::Exception when the stored kind does not fit.
    int asInt() const;
    double asDouble() const;
    bool asBool() const;
    const std::string& asString() const;
};

} // namespace orvo
