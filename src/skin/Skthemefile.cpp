/*
 * Loads a theme file into a TskFileThemeMgr and answers item lookups for themed controls. Setting
 * ThemeFile searches several folders for the file, checks it, loads it, and then has the owner
 * form's themed components take this theme up again. The getters forward to the manager; the
 * framed getBitmap cuts one frame out with SpitBitmap.
 */
#include "Skthemefile.h"

#include "Skpublic.h"
#include "ThemeFileReader.h"
#include "Themeable.h"
#include "framework/Exception.h"
#include "framework/Form.h"
#include "platform/Port.h"

#include <vector>

namespace orvo::skin {

namespace {

std::string fileNamePart(const std::string& path) {
    // Keeps the text after the last backslash, slash or colon: "C:\skins\blue.skn" gives
    // "blue.skn". A path without any of them is returned whole.
    const size_t cut = path.find_last_of("\\/:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string withSeparator(std::string folder) {
    // An empty folder stays empty, so that candidate becomes the bare file name.
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder;
}

std::string exeDir() {
    const std::string exe = port().executablePath();
    const size_t cut = exe.find_last_of("\\/");
    // The result is the folder with its trailing separator, or empty when the path holds no
    // separator.
    return cut == std::string::npos ? std::string() : exe.substr(0, cut + 1);
}

} // namespace

TskFileTheme::TskFileTheme(Component* owner)
    : Component(owner) {
    registerStringProperty(
        "ThemeFile", [this] { return themeFile_; }, [this](const std::string& v) { setThemeFile(v); });
}

bool TskFileTheme::checkThemeFile(const std::string& fileName) const {
    return IsSkinThemeFile(fileName);
}

void TskFileTheme::setThemeFile(const std::string& value) {
    loadThemeFile(value, false);
}

void TskFileTheme::loadThemeFile(const std::string& value, bool force) {
    // themeFile_ holds the path where the file was found, so giving the bare name again after it
    // was found in another folder loads it again.
    if (!force && value == themeFile_) return;
    const std::string name = fileNamePart(value);
    std::string found;
    // Candidates are tried in order and the first existing one wins; empty candidates are skipped.
    for (const std::string& candidate : {value, exeDir() + name, withSeparator(port().windowsFolder()) + name,
                                         withSeparator(port().systemFolder()) + name})
        if (!candidate.empty() && port().fileExists(candidate)) {
            found = candidate;
            break;
        }
    // A file found nowhere changes nothing and raises nothing.
    if (found.empty()) return;
    // The magic check comes before the load, so a file that is not a theme file never replaces the
    // reader.
    if (!checkThemeFile(found)) throw Exception("Invalid skin file for SkinKit!");
    // A damaged file keeps the current theme, as a file without the magic does.
    if (!manager_.LoadFromFile(found)) throw Exception("Invalid skin file for SkinKit!");
    // The path and canUse_ are set only after a load has succeeded.
    themeFile_ = found;
    canUse_ = true;
    reapplyToControls();
}

void TskFileTheme::reapplyToControls() {
    auto* form = dynamic_cast<Form*>(owner());
    if (!form) return;
    // The loop runs over a copy of the list, so components added or removed while reapplying do
    // not disturb it.
    for (Component* c : std::vector<Component*>(form->components())) {
        if (std::string(c->className()).rfind("Tsk", 0) != 0 || !c->hasProperty("FileTheme")) continue;
        if (auto* themed = dynamic_cast<SkThemeable*>(c)) {
            // Setting the same theme again makes the control read its items once more.
            if (themed->fileTheme() == this) themed->setFileTheme(this);
        } else if (c->property("FileTheme").text == name() && !name().empty()) {
            c->setProperty("FileTheme", ComponentToProperty(this));
        }
    }
}

void TskFileTheme::getBitmap(int item, Bitmap& bitmap) {
    manager_.GetBitmap(item, bitmap);
}

void TskFileTheme::getBitmap(int item, Bitmap& bitmap, int count, int index) {
    Bitmap picture(0, 0, 24);
    manager_.GetBitmap(item, picture);
    // A missing picture or a count below 1 leaves bitmap emptied.
    SpitBitmap(picture, bitmap, count, index);
}

Color TskFileTheme::getColor(int item) {
    return manager_.GetColor(item);
}

int TskFileTheme::getInt(int item) {
    return manager_.GetInt(item);
}

bool TskFileTheme::getBool(int item) {
    return manager_.GetBool(item);
}

} // namespace orvo::skin
