#pragma once

#include "Control.h"

namespace orvo {

enum class Alignment { Left, Right, Center };

// One line of text; sizes itself to the text unless AutoSize is off.
class Label : public Control {
public:
    explicit Label(Component* owner);
    const char* className() const override { return "TLabel"; }
    void paint(Canvas& canvas) override;

    const std::string& caption() const { return text(); }
    void setCaption(const std::string& c) { setText(c); }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    void loaded() override;
    bool transparent = false;
    Alignment alignment = Alignment::Left;

protected:
    void textChanged() override;
    void fontChanged() override;

private:
    void adjustSize();
    bool autoSize_ = true;
};

} // namespace orvo
