/*
 * Loads named pictures from resources and lists the built-in theme pictures. The list is built
 * once from a table of per-style sizes and frame counts.
 */
#include "SkinPictures.h"

#include "framework/Resources.h"

namespace orvo::skin {

bool LoadSkinPicture(const std::string& name, Bitmap& bitmap) {
    // Tries the name as given, then with ".bmp", then ".png". The first non-empty resource
    // decides, and a decode failure returns false without trying later endings.
    for (const char* ending : {"", ".bmp", ".png"}) {
        std::string_view data = findResource(name + ending);
        if (data.empty()) continue;
        Bitmap loaded;
        if (!loaded.loadFromData(data)) return false;
        loaded.setBitsPerPixel(24);
        bitmap = loaded;
        return true;
    }
    return false;
}

namespace {

// One picture kind: its item id, its name suffix, its frame count and its width and height for
// each style, in kPrefixes order.
struct Row {
    int itemId;
    const char* suffix;
    int frames;
    int size[5][2]; // MacOS, WinXP, DeepBlue, Protein, BlueGlass
};

const Row kRows[] = {
    {1, "BUTTON", 3, {{252, 23}, {54, 21}, {222, 21}, {222, 21}, {231, 27}}},
    {3, "CHECKBOX", 4, {{60, 17}, {52, 13}, {52, 13}, {52, 13}, {52, 13}}},
    {4, "RADIOBUTTON", 4, {{64, 17}, {52, 13}, {52, 13}, {52, 13}, {52, 13}}},
    {5, "TITLEBTN", 18, {{306, 17}, {378, 21}, {342, 19}, {342, 19}, {342, 19}}},
    {10, "TITLE_LEFT", 0, {{48, 23}, {35, 29}, {97, 32}, {441, 23}, {162, 33}}},
    {11, "TITLE_CLIENT", 0, {{49, 23}, {37, 29}, {98, 32}, {1, 23}, {179, 33}}},
    {12, "TITLE_RIGHT", 0, {{48, 23}, {35, 29}, {97, 32}, {1, 23}, {101, 33}}},
    {24, "PROGRESSBAR", 0, {{13, 10}, {6, 10}, {1, 10}, {1, 10}, {1, 10}}},
    {28, "TRACKBAR_BAR", 0, {{45, 5}, {45, 8}, {45, 4}, {45, 4}, {45, 4}}},
    {29, "TRACKBAR_SLIDER", 0, {{11, 20}, {11, 21}, {11, 20}, {11, 20}, {11, 20}}},
    {30, "TRACKBAR_SLIDER_V", 0, {{19, 11}, {22, 11}, {18, 11}, {18, 11}, {18, 11}}},
    {32, "SCROLLBAR_BUTTON", 6, {{96, 22}, {96, 17}, {96, 16}, {96, 16}, {102, 16}}},
    {33, "SCROLLBAR_TRACK", 3, {{33, 16}, {21, 16}, {21, 16}, {21, 16}, {21, 16}}},
    {34, "CHECKLIST", 0, {{40, 11}, {44, 11}, {44, 11}, {44, 11}, {44, 11}}},
    {38, "SCROLLBUTTON", 0, {{72, 18}, {72, 18}, {72, 17}, {72, 17}, {72, 17}}},
    {39, "TAB", 0, {{36, 27}, {18, 18}, {12, 17}, {18, 17}, {18, 17}}},
    {40, "TAB_LINE", 0, {{17, 7}, {8, 1}, {5, 5}, {10, 5}, {10, 5}}},
    {41, "SIDECHENNEL_HANDLE", 0, {{7, 84}, {8, 86}, {8, 83}, {8, 83}, {8, 86}}},
    {42, "SIDECHENNEL_BAR", 0, {{1, 21}, {1, 21}, {1, 20}, {1, 21}, {1, 21}}},
};

const char* const kPrefixes[] = {"MACOS", "WINXP", "DEEPBLUE", "PROTEIN", "BLUEGLASS"};

// Emits one entry per style and row, named prefix_suffix, with style s+1. Style 1 therefore pairs
// with "MACOS", and so on through 5.
std::vector<BuiltInPicture> build() {
    std::vector<BuiltInPicture> list;
    for (int s = 0; s < 5; ++s)
        for (const Row& r : kRows) {
            // Row 38 keeps only the first two styles' entries; the other three are replaced by the
            // single shared entry after the loop. That gives 19×5−3+1 = 93 entries.
            if (r.itemId == 38 && s >= 2) continue; // the shared scroll button follows
            list.push_back({std::string(kPrefixes[s]) + "_" + r.suffix, r.itemId,
                            static_cast<TskUIStyle>(s + 1), r.size[s][0], r.size[s][1], r.frames});
        }
    list.push_back({"MORE_SCROLLBUTTON", 38, TskUIStyle::DeepBlue, 72, 17, 0});
    return list;
}

} // namespace

const std::vector<BuiltInPicture>& BuiltInPictures() {
    // Built on the first call only; later calls return the same vector.
    static const std::vector<BuiltInPicture> list = build();
    return list;
}

} // namespace orvo::skin
