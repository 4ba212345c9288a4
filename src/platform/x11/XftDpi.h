#pragma once

#include <string>

namespace orvo::x11 {

// The display scale the desktop asked for, in dots per inch, from the resource database's text (what
// `xrdb -query` prints): its "Xft.dpi" line, rounded; 96 when there is none or it makes no sense.
int xftDpiOf(const std::string& resources);

} // namespace orvo::x11
