#pragma once

#include "PropertyValue.h"

#include <string>
#include <utility>
#include <vector>

namespace orvo {

// One `object Name: TClass ... end` block of a form description, properties in stored order.
struct FormObject {
    std::string name;
    std::string className;
    std::vector<std::pair<std::string, PropertyValue>> properties;
    std::vector<FormObject> children;
};

// Parses the text form of a description. Raises orvo::Exception with the line number on bad input.
FormObject parseFormDescription(const std::string& text);

} // namespace orvo
