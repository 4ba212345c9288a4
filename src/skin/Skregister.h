#pragma once

namespace orvo::skin {

// Makes the skin toolkit's classes creatable from form descriptions.
void registerSkinClasses();

} // namespace orvo::skin
