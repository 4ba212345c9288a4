#pragma once

#include "ImagePanel.h"
#include "Skthemefile.h"
#include "ThemedControl.h"

#include <string>

namespace orvo::skin {

// A container framed by one-pixel lines in a theme colour, its caption set into a gap of the top edge.
// A UI style assigned to it is handed on to its themed children.
class TskCustomGroupBox : public ThemedControl<TskImagePanel> {
public:
    explicit TskCustomGroupBox(Component* owner);
    const char* className() const override { return "TskCustomGroupBox"; }

    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& v);

    virtual void updateUIStyle(TskUIStyle style, TskFileTheme* theme);
    // Where children aligned to the container go.
    Rect alignRect() const;

    void paint(Canvas& canvas) override;

protected:
    void applyUIStyle() override;
    void fontChanged() override;
    void textChanged() override;

private:
    Color borderColor_ = clBlack;
    std::string caption_;
};

class TskGroupBox : public TskCustomGroupBox {
public:
    explicit TskGroupBox(Component* owner)
        : TskCustomGroupBox(owner) {}
    const char* className() const override { return "TskGroupBox"; }
};

} // namespace orvo::skin
