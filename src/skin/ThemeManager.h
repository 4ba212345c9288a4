/*
 * Declares the manager that keeps one style, one file theme and a list of component names on its
 * form, and hands the first two to each listed component. SetList only replaces the names, so the
 * components change at the next UpdateAll or setter call. UpdateTheme does exactly what UpdateAll
 * does.
 */
#pragma once

#include "Skthemefile.h"
#include "Themeable.h"

#include <string>
#include <vector>

namespace orvo::skin {

// Gives the components named in CompList (on the manager's form) one UI style and one file theme.
class TskThemeManager : public Component {
public:
    explicit TskThemeManager(Component* owner);
    const char* className() const override { return "TskThemeManager"; }

    TskUIStyle uiStyle() const { return uiStyle_; }
    void SetUIStyle(TskUIStyle value);
    TskFileTheme* fileTheme() const { return fileTheme_; }
    void SetFileTheme(TskFileTheme* value);
    const std::vector<std::string>& compList() const { return compList_; }
    void SetList(const std::vector<std::string>& names) { compList_ = names; }
    void UpdateAll();
    void UpdateTheme() { UpdateAll(); }

    NotifyEvent onUIStyleChanged;

protected:
    void notification(Component* component, Operation operation) override;

private:
    TskUIStyle uiStyle_ = TskUIStyle::DeepBlue;
    TskFileTheme* fileTheme_ = nullptr;
    std::vector<std::string> compList_;
};

} // namespace orvo::skin
