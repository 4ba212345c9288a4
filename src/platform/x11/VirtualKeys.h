#pragma once

#include <vector>

namespace orvo::x11 {

// The framework's virtual key for an X key symbol; 0 for a key it has no name for.
int virtualKeyOf(unsigned long keysym);

// The key symbols that press the virtual key: both of a left and right pair; none for an unknown key.
std::vector<unsigned long> keysymsOf(int virtualKey);

} // namespace orvo::x11
