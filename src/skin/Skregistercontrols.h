#pragma once

namespace orvo::skin {

// Makes the check boxes, radio buttons, track bars, edits, group boxes, radio groups, file themes and the
// theme manager creatable from form descriptions.
void registerSkinControlClasses();

} // namespace orvo::skin
