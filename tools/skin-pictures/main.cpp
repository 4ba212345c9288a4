// Draws the skin toolkit's built-in theme pictures and the settings window's pictures into a folder.
#include "SettingsPictures.h"
#include "ThemePictures.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    int failures = 0;
    // Each built-in picture is saved as "<name>.bmp" in the folder. A failed write is counted, and
    // the loop goes on with the next picture.
    for (const orvo::skin::BuiltInPicture& p : orvo::skin::BuiltInPictures()) {
        const std::vector<uint8_t> bytes = pictures::drawThemePicture(p).saveToBmp();
        std::ofstream file(folder + "/" + p.name + ".bmp", std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) ++failures;
    }
    // The settings pictures are saved through savePng under their names exactly as returned.
    for (const auto& [name, bitmap] : pictures::drawSettingsPictures())
        if (!bitmap.savePng(folder + "/" + name)) ++failures;
    if (failures) std::fprintf(stderr, "%d pictures could not be written\n", failures);
    // Any failed write gives exit code 1. A wrong argument count gives 2.
    return failures ? 1 : 0;
}
