// Writes the program's icon file: the tray icon's water drop, whole, at the sizes Explorer, the taskbar and
// Alt+Tab ask for. Run by the Windows build before the resource compiler.
#include "IconFile.h"
#include "SettingsPictures.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <icon file>\n", argv[0]);
        return 2;
    }
    std::vector<pictures::Surface> sizes;
    for (int size : {16, 24, 32, 48, 256})
        sizes.push_back(pictures::waterDrop(size, pictures::DropFit::WholeDrop));
    const std::vector<uint8_t> bytes = pictures::iconFile(sizes);
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file) return 0;
    std::fprintf(stderr, "%s could not be written\n", argv[1]);
    return 1;
}
