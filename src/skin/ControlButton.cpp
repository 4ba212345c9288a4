/*
 * Gives TskControlButton its properties and its painting. Each state hook takes one frame of the
 * themeId item, split into picCount frames, through paintButton. The face that comes back also
 * sets the button's size.
 */
#include "ControlButton.h"

#include "framework/Canvas.h"

namespace orvo::skin {

TskControlButton::TskControlButton(Component* owner)
    : TskCustomButton(owner) {
    setTabStop(false);
    registerIntProperty(
        "ThemeID", [this] { return themeId; }, [this](int v) { themeId = v, repaint(); });
    registerIntProperty(
        "PicIndex", [this] { return picIndex; }, [this](int v) { picIndex = v, repaint(); });
    registerIntProperty(
        "PicCount", [this] { return picCount; }, [this](int v) { picCount = v, repaint(); });
    registerBoolProperty(
        "PicTransparent", [this] { return picTransparent_; },
        [this](bool v) { picTransparent_ = v, repaint(); });
    registerFileThemeProperty();
}

// A non-empty face of another size resizes the button to it while keeping left and top. For
// example, a 16x14 face on a 20x20 button makes it 16x14. An empty face leaves the size alone.
void TskControlButton::faceFrame(int index, Bitmap& face) {
    paintButton(themeId, picCount, index, face);
    if (!face.isEmpty() && (face.width() != width() || face.height() != height()))
        setBounds(left(), top(), face.width(), face.height());
}

void TskControlButton::paintButtonNormal(Bitmap& face) {
    faceFrame(picIndex, face);
}
// Hover and press both show the frame after picIndex.
void TskControlButton::paintButtonMouseOn(Bitmap& face) {
    faceFrame(picIndex + 1, face);
}
void TskControlButton::paintButtonMouseDown(Bitmap& face) {
    faceFrame(picIndex + 1, face);
}
void TskControlButton::paintButtonDisabled(Bitmap& face) {
    faceFrame(picIndex, face);
}

void TskControlButton::paintPic(Canvas& canvas, Bitmap& face) {
    // With PicTransparent set, pixels matching the face's top-left pixel are keyed out.
    if (!face.isEmpty()) canvas.draw(0, 0, face, picTransparent_, face.pixel(0, 0));
}

} // namespace orvo::skin
