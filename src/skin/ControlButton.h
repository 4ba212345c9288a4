#pragma once

#include "CustomButton.h"

namespace orvo::skin {

// A button that is frame PicIndex of PicCount frames of a theme item (PicIndex + 1 while hovered) and
// takes its face's size. It is not a tab stop.
class TskControlButton : public TskCustomButton {
public:
    explicit TskControlButton(Component* owner);
    const char* className() const override { return "TskControlButton"; }

    int themeId = item::TitleBarButtonImage;
    int picIndex = 1;
    int picCount = 1;

protected:
    void paintButtonNormal(Bitmap& face) override;
    void paintButtonMouseOn(Bitmap& face) override;
    void paintButtonMouseDown(Bitmap& face) override;
    void paintButtonDisabled(Bitmap& face) override;
    void paintPic(Canvas& canvas, Bitmap& face) override;

private:
    void faceFrame(int index, Bitmap& face);
};

} // namespace orvo::skin
