#pragma once

#include "Skstyle.h"
#include "Skthemefile.h"
#include "framework/Edit.h"

namespace orvo::skin {

// The framework's edit with its border replaced by a two-pixel frame: the outer ring in BorderColor (from
// the UI style), the inner ring in the edit's own colour.
class TskEdit : public Edit, public SkThemeable {
public:
    explicit TskEdit(Component* owner);
    const char* className() const override { return "TskEdit"; }

    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c);

    TskUIStyle uiStyle() const override { return uiStyle_; }
    void setUIStyle(TskUIStyle style) override;
    TskFileTheme* fileTheme() const override { return fileTheme_; }
    void setFileTheme(TskFileTheme* theme) override;

    void paint(Canvas& canvas) override;

protected:
    virtual void uiStyleChanged() {}
    void notification(Component* component, Operation operation) override;

private:
    Color borderColor_ = clBlack;
    TskUIStyle uiStyle_ = TskUIStyle::DeepBlue;
    TskFileTheme* fileTheme_ = nullptr;
};

} // namespace orvo::skin
