#pragma once

#include "FormDescription.h"

namespace orvo {

class Form;

// Applies a parsed description to `root`: children are created by class name with `root` as owner and
// the enclosing control as parent, properties are set in stored order while every component is loading,
// events are bound to the root's published handlers, fields are bound by name, then loaded() runs on
// each component in creation order.
void loadForm(Form& root, const FormObject& description);

} // namespace orvo
