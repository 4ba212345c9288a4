/*
 * Answers theme items from a loaded theme file. Each item number is turned into its item name, and
 * the reader is asked for that name's picture data, integer or flag. Without a reader every getter
 * returns 0 or false, and GetBitmap leaves its output alone.
 */
#include "Skmgr.h"

#include "Skthemes.h"
#include "platform/Port.h"

namespace orvo::skin {

namespace {

// Item numbers run from 1 to item::Count. Any other number maps to an empty name.
const char* itemName(int item) {
    return item >= 1 && item <= item::Count ? SK_FILETHEME_ITEMNAME[item - 1] : "";
}

} // namespace

bool TskFileThemeMgr::LoadFromFile(const std::string& fileName) {
    if (!port().fileExists(fileName)) return false;
    // The new reader replaces reader_ only once it reports valid, so a failed load keeps the
    // previous theme.
    auto next = std::make_unique<TskThemeFileReader>(fileName);
    if (!next->valid()) return false;
    reader_ = std::move(next);
    return true;
}

void TskFileThemeMgr::GetBitmap(int item, Bitmap& bitmap) const {
    if (!reader_) return;
    const std::vector<uint8_t>* data = reader_->GetFile(itemName(item));
    if (!data || data->empty()) return;
    // The data are decoded into a local bitmap first, so a failed decode leaves the caller's
    // bitmap untouched. The result is set to 24 bits per pixel before it is handed over.
    Bitmap loaded;
    if (!loaded.loadFromData(std::string_view(reinterpret_cast<const char*>(data->data()), data->size())))
        return;
    loaded.setBitsPerPixel(24);
    bitmap = loaded;
}

Color TskFileThemeMgr::GetColor(int item) const {
    return reader_ ? static_cast<Color>(reader_->GetInteger(itemName(item))) : 0;
}

int TskFileThemeMgr::GetInt(int item) const {
    return reader_ ? reader_->GetInteger(itemName(item)) : 0;
}

bool TskFileThemeMgr::GetBool(int item) const {
    return reader_ && reader_->GetBool(itemName(item));
}

} // namespace orvo::skin
