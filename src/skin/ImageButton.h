/*
 * Declares the picture button: four state bitmaps and two flags, Stretch and DrawFocused, each of
 * which repaints on change. Every picture setter shares one path with the property loader. The
 * protected paintButton hooks choose the face for a state, and paintPic and paintFocus draw it.
 */
#pragma once

#include "CustomButton.h"

namespace orvo::skin {

// A button made of up to four pictures; every state without its own picture shows PicNormal.
class TskImageButton : public TskCustomButton {
public:
    explicit TskImageButton(Component* owner);
    const char* className() const override { return "TskImageButton"; }

    const Bitmap& picNormal() const { return picNormal_; }
    const Bitmap& picMouseOn() const { return picMouseOn_; }
    const Bitmap& picMouseDown() const { return picMouseDown_; }
    const Bitmap& picDisabled() const { return picDisabled_; }
    void setPicNormal(const Bitmap& picture) { setPicture(picNormal_, picture); }
    void setPicMouseOn(const Bitmap& picture) { setPicture(picMouseOn_, picture); }
    void setPicMouseDown(const Bitmap& picture) { setPicture(picMouseDown_, picture); }
    void setPicDisabled(const Bitmap& picture) { setPicture(picDisabled_, picture); }
    bool stretch() const { return stretch_; }
    void setStretch(bool v);
    bool drawFocused() const { return drawFocused_; }
    void setDrawFocused(bool v);

protected:
    void autoSizeChanged() override;
    void paintPic(Canvas& canvas, Bitmap& face) override;
    void paintFocus(Canvas& canvas) override;
    void paintButtonNormal(Bitmap& face) override;
    void paintButtonMouseOn(Bitmap& face) override;
    void paintButtonMouseDown(Bitmap& face) override;
    void paintButtonDisabled(Bitmap& face) override;
    // The style is kept but never used for painting.
    TskUIStyle publishedUIStyle() const override { return TskUIStyle::FromThemeFile; }

private:
    // Stores the picture, reapplies AutoSize and repaints.
    void setPicture(Bitmap& slot, const Bitmap& picture);
    void faceOf(const Bitmap& own, Bitmap& face) const;
    void registerPicture(const std::string& name, Bitmap& slot);

    // Each picture starts as an empty 24-bit bitmap, which faceOf and autoSizeChanged treat as
    // absent until one is assigned.
    Bitmap picNormal_{0, 0, 24};
    Bitmap picMouseOn_{0, 0, 24};
    Bitmap picMouseDown_{0, 0, 24};
    Bitmap picDisabled_{0, 0, 24};
    bool stretch_ = false;
    bool drawFocused_ = false;
};

} // namespace orvo::skin
