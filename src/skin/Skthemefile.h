#pragma once

#include "Skmgr.h"
#include "framework/Bitmap.h"
#include "framework/Color.h"
#include "framework/Component.h"

#include <string>

namespace orvo::skin {

// A theme loaded from a ".skn" file. Until a file has been loaded it cannot be used; themed controls
// whose UIStyle is FromThemeFile and whose FileTheme is this component read their items from it.
class TskFileTheme : public Component {
public:
    explicit TskFileTheme(Component* owner);
    const char* className() const override { return "TskFileTheme"; }

    const std::string& themeFile() const { return themeFile_; }
    // Finds the file (as given, beside the program, in the Windows folder, in the system folder) and
    // loads it. Nothing happens when it is found nowhere; "Invalid skin file for SkinKit!" is raised, with
    // nothing changed, when it is not a theme file or is damaged.
    void setThemeFile(const std::string& value);
    bool checkThemeFile(const std::string& fileName) const;

    virtual bool canUse() const { return canUse_; }
    virtual void getBitmap(int item, Bitmap& bitmap);
    // Frame `index` of `count` of the item's picture.
    virtual void getBitmap(int item, Bitmap& bitmap, int count, int index);
    virtual Color getColor(int item);
    virtual int getInt(int item);
    virtual bool getBool(int item);

    const TskFileThemeMgr& manager() const { return manager_; }

protected:
    // `force` loads again even when `value` is the current ThemeFile.
    void loadThemeFile(const std::string& value, bool force);

private:
    void reapplyToControls();

    TskFileThemeMgr manager_;
    std::string themeFile_;
    bool canUse_ = false;
};

} // namespace orvo::skin
