#pragma once

#include "CustomButton.h"

namespace orvo::skin {

enum class TskArrowButtonType { skUp, skDown };

// A theme button face stretched over the control with a small black arrow; it shows no caption.
class TskArrowButton : public TskCustomButton {
public:
    explicit TskArrowButton(Component* owner);
    const char* className() const override { return "TskArrowButton"; }

    TskArrowButtonType arrow() const { return arrow_; }
    void setArrow(TskArrowButtonType v);

protected:
    void uiStyleChanged() override;
    void paintPic(Canvas& canvas, Bitmap& face) override;
    void paintText(Canvas&, const std::string&) override {}

private:
    TskArrowButtonType arrow_ = TskArrowButtonType::skUp;
};

} // namespace orvo::skin
