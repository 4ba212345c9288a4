#pragma once

namespace orvo::skin {

// Makes the skin toolkit's classes creatable from form descriptions.
void registerSkinClasses();

// Makes the check boxes, radio buttons, track bars, edits, group boxes, radio groups, file themes and the
// theme manager creatable from form descriptions.
void registerSkinControlClasses();

} // namespace orvo::skin
