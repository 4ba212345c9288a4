#pragma once

namespace orvo {

// Makes the framework's own classes creatable from form descriptions.
void registerFrameworkClasses();

} // namespace orvo
