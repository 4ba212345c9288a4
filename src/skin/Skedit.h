#pragma once

#include "Skthemefile.h"
#include "ThemedControl.h"
#include "framework/Edit.h"

namespace orvo::skin {

// The framework's edit with its border replaced by a two-pixel frame: the outer ring in BorderColor (from
// the UI style), the inner ring in the edit's own colour.
class TskEdit : public ThemedControl<Edit> {
public:
    explicit TskEdit(Component* owner);
    const char* className() const override { return "TskEdit"; }

    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c);

    void paint(Canvas& canvas) override;

protected:
    virtual void uiStyleChanged() {}
    void applyUIStyle() override;

private:
    Color borderColor_ = clBlack;
};

} // namespace orvo::skin
