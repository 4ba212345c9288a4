// Fuzz target over the theme file reader, the questions a file theme answers from it and the pictures it
// embeds.
#include "framework/Bitmap.h"
#include "skin/Skthemes.h"
#include "skin/ThemeFileReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvo::skin;
    const TskThemeFileReader reader = TskThemeFileReader::FromBytes(data, size);
    if (!reader.valid() &&
        reader.fileCount() + reader.integerCount() + reader.flagCount() + reader.textCount())
        std::abort(); // a rejected file must hold nothing
    size_t total = 0;
    for (int item = 1; item <= item::Count; ++item) {
        const char* name = SK_FILETHEME_ITEMNAME[item - 1];
        if (const auto* file = reader.GetFile(name)) {
            total += file->size();
            // As a file theme reads its pictures: refused ones leave the picture as it was.
            orvo::Bitmap picture(1, 1, 24);
            if (picture.loadFromData(
                    std::string_view(reinterpret_cast<const char*>(file->data()), file->size())))
                picture.setBitsPerPixel(24);
            else if (picture.width() != 1 || picture.height() != 1)
                std::abort();
        }
        total += static_cast<size_t>(reader.GetInteger(name) & 1) + reader.GetBool(name) +
                 reader.GetStr(name).size();
    }
    // Whatever the entries claim, what was copied out fits in the input.
    if (total > size + item::Count * 2) std::abort();
    return 0;
}
