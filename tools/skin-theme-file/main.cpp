// skin-theme-file <picture folder> <values file> <output.skn>
//
// Writes a theme file: every picture "<ItemName>.bmp" of the folder becomes a file entry, and every line
// "<ItemName> = <value>" of the values file an integer (numbers and colours: decimal, or 0x hexadecimal
// as 0x00BBGGRR) or flag entry (true/false), by the kind of the item. Lines "text <Name> = <text>" add
// text entries; blank lines and lines starting with '#' are skipped.
#include "platform/sim/SimPort.h"
#include "skin/Skthemes.h"
#include "skin/ThemeFileWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <strings.h>

namespace {

using namespace orvo::skin;

std::string trim(const std::string& s) {
    // Spaces, tabs and carriage returns are cut from both ends, so Windows line endings do not
    // reach names or values. A blank line becomes empty.
    const size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The match is case-insensitive. The result is the table index plus one, so 0 can mean unknown,
// and every caller subtracts 1 before indexing.
int itemOf(const std::string& name) {
    for (int i = 0; i < item::Count; ++i)
        if (strcasecmp(SK_FILETHEME_ITEMNAME[i], name.c_str()) == 0) return i + 1;
    return 0;
}

std::string readHostFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + path.string());
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: skin-theme-file <picture folder> <values file> <output.skn>\n");
        return 2;
    }
    try {
        // The writer speaks to the platform port: an in-memory one holds the pictures and the result.
        orvo::sim::SimPort files;
        // The port must be set before the writer is built, so the writer reads the pictures from
        // memory and saves its result to the in-memory target path.
        orvo::setPort(&files);
        const std::string target = "C:\\out.skn";
        TskThemeFileWriter writer(target);

        std::vector<std::filesystem::path> pictures;
        for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
            if (entry.is_regular_file() && entry.path().extension() == ".bmp")
                pictures.push_back(entry.path());
        // directory_iterator gives no fixed order, so sorting makes the entries go in by file
        // name.
        std::sort(pictures.begin(), pictures.end());
        for (const auto& path : pictures) {
            const std::string name = path.stem().string();
            const int id = itemOf(name);
            // A picture file's stem must name an item of string type. Any other stem stops the
            // whole run.
            if (!id || SK_ITEM_TYPE[id - 1] != TskType::Str)
                throw std::runtime_error(name + " is no picture item");
            const std::string inMemory = "C:\\pictures\\" + path.filename().string();
            files.putFile(inMemory, readHostFile(path));
            writer.AddFile(SK_FILETHEME_ITEMNAME[id - 1], inMemory);
        }

        std::istringstream values(readHostFile(argv[2]));
        std::string line;
        // number counts every line, skipped ones too, so an error names the real line of the
        // values file.
        for (int number = 1; std::getline(values, line); ++number) {
            line = trim(line);
            if (line.empty() || line[0] == '#') continue;
            const size_t eq = line.find('=');
            if (eq == std::string::npos)
                throw std::runtime_error("line " + std::to_string(number) + ": '=' missing");
            std::string name = trim(line.substr(0, eq));
            const std::string value = trim(line.substr(eq + 1));
            // The "text " prefix is checked after trimming, and the name after it is trimmed
            // again. Text names are not checked against the item table.
            if (name.rfind("text ", 0) == 0) {
                writer.AddStr(trim(name.substr(5)), value);
                continue;
            }
            const int id = itemOf(name);
            if (!id) throw std::runtime_error("line " + std::to_string(number) + ": unknown item " + name);
            switch (SK_ITEM_TYPE[id - 1]) {
            case TskType::Bool:
                // Any value but "true" in some letter case, including a typo, is written as false.
                writer.AddBool(SK_FILETHEME_ITEMNAME[id - 1], strcasecmp(value.c_str(), "true") == 0);
                break;
            case TskType::Int:
            case TskType::Color:
                writer.AddInteger(SK_FILETHEME_ITEMNAME[id - 1],
                                  static_cast<int32_t>(std::strtoll(value.c_str(), nullptr, 0)));
                break;
            default:
                throw std::runtime_error("line " + std::to_string(number) + ": " + name +
                                         " is a picture item");
            }
        }
        // Save writes only to the in-memory port. The bytes are then read back from there and
        // copied to the real output path.
        writer.Save();
        std::string bytes;
        files.fileText(target, bytes);
        std::ofstream out(argv[3], std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[3]);
        std::printf("%s: %zu pictures, %zu bytes\n", argv[3], pictures.size(), bytes.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skin-theme-file: %s\n", e.what());
        return 1;
    }
    return 0;
}
