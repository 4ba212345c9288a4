/*
 * Converts a stored form value to the type a property needs, accepting only the kinds each method
 * lists and raising an Exception for any other.
 */
#include "PropertyValue.h"

#include "Exception.h"

#include <strings.h>

namespace orvo {

int PropertyValue::asInt() const {
    if (kind == Kind::Integer) return static_cast<int>(integer);
    // Truncates toward zero: 2.7 gives 2, and -2.7 gives -2.
    if (kind == Kind::Float) return static_cast<int>(real);
    throw Exception("Invalid property value: integer expected");
}

double PropertyValue::asDouble() const {
    if (kind == Kind::Float) return real;
    if (kind == Kind::Integer) return static_cast<double>(integer);
    throw Exception("Invalid property value: number expected");
}

bool PropertyValue::asBool() const {
    if (kind == Kind::Identifier) {
        // Case-insensitive, so True, TRUE and true all read as true, matching what ofBool stores.
        if (strcasecmp(text.c_str(), "true") == 0) return true;
        if (strcasecmp(text.c_str(), "false") == 0) return false;
    }
    // Any nonzero integer is true; a Float raises.
    if (kind == Kind::Integer) return integer != 0;
    throw Exception("Invalid property value: boolean expected");
}

const std::string& PropertyValue::asString() const {
    // Identifiers come back as their text too.
    if (kind == Kind::String || kind == Kind::Identifier) return text;
    throw Exception("Invalid property value: text expected");
}

} // namespace orvo
