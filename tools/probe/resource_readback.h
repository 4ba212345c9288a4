#pragma once

// Prints what a binary's resources say, as Explorer would read them: the icon sizes that load, the
// version strings, and the embedded manifest. Exit 0 when the file loads, 1 when it does not.
int readResources(const char* path);
