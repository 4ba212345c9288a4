#pragma once

#include "ThemeFileReader.h"
#include "framework/Bitmap.h"
#include "framework/Color.h"

#include <memory>
#include <string>

namespace orvo::skin {

// Holds the reader of the loaded theme file and answers theme items by their item names.
class TskFileThemeMgr {
public:
    // False, keeping the current reader, when the file does not exist or is rejected as damaged.
    bool LoadFromFile(const std::string& fileName);
    const TskThemeFileReader* reader() const { return reader_.get(); }

    // Leaves the bitmap alone without a reader, without the item or when its data are no picture.
    void GetBitmap(int item, Bitmap& bitmap) const;
    Color GetColor(int item) const;
    int GetInt(int item) const;
    bool GetBool(int item) const;

private:
    std::unique_ptr<TskThemeFileReader> reader_;
};

} // namespace orvo::skin
