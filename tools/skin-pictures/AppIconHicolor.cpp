// Writes the program's icon for Linux desktops: the same water drop as the Windows icon, one PNG per size
// in the freedesktop "hicolor" theme layout, <folder>/<N>x<N>/apps/orvo-duzada.png.
#include "IconFile.h"
#include "SettingsPictures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <hicolor folder>\n", argv[0]);
        return 2;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string edge = std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / (edge + "x" + edge) / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::filesystem::path path = folder / "orvo-duzada.png";
        const std::vector<uint8_t> bytes =
            pictures::pngFile(pictures::waterDrop(size, pictures::DropFit::WholeDrop));
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "%s could not be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
