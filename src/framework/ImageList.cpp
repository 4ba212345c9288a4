/*
 * Keeps a list of frames that are all width by height pixels, filled from single pictures or by
 * cutting a horizontal strip. Frames are cut at the size in force when they are added, so Width
 * and Height must come before Strip in a description to take effect on it.
 */
#include "ImageList.h"

#include "Canvas.h"
#include "Exception.h"
#include "Resources.h"

namespace orvo {

ImageList::ImageList(Component* owner)
    : Component(owner) {
    registerIntProperty(
        "Width", [this] { return width_; }, [this](int v) { width_ = v > 0 ? v : 1; });
    registerIntProperty(
        "Height", [this] { return height_; }, [this](int v) { height_ = v > 0 ? v : 1; });
    registerStringProperty(
        "Strip", [] { return std::string(); },
        [this](const std::string& name) {
            Bitmap strip;
            if (!strip.loadFromData(findResource(name)))
                throw Exception("Picture " + name + " cannot be read");
            addStrip(strip);
        });
}

void ImageList::add(const Bitmap& picture) {
    // Any area the picture does not cover stays fuchsia.
    Bitmap image(width_, height_, 32);
    image.fill(clFuchsia);
    image.canvas().draw(0, 0, picture);
    images_.push_back(image);
}

void ImageList::addStrip(const Bitmap& strip) {
    // Only whole frames are taken: a 50-pixel strip with width 16 gives frames at 0, 16 and 32,
    // and the last 2 pixels are dropped.
    for (int x = 0; x + width_ <= strip.width(); x += width_) {
        Bitmap frame(width_, height_, 32);
        // The source is at most height_ rows of the strip, stretched over the whole frame, so a
        // shorter strip is scaled up vertically.
        frame.canvas().stretchDraw({0, 0, width_, height_}, strip,
                                   {x, 0, x + width_, std::min(height_, strip.height())});
        images_.push_back(frame);
    }
}

bool ImageList::getBitmap(int index, Bitmap& dest) const {
    if (index < 0 || index >= count()) return false;
    dest = images_[static_cast<size_t>(index)];
    return true;
}

} // namespace orvo
