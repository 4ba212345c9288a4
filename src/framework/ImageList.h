#pragma once

#include "Bitmap.h"
#include "Component.h"

#include <string>
#include <vector>

namespace orvo {

// A list of equally sized pictures, e.g. icons; fuchsia pixels are see-through when drawn.
class ImageList : public Component {
public:
    explicit ImageList(Component* owner);
    const char* className() const override { return "TImageList"; }

    int width() const { return width_; }
    int height() const { return height_; }
    int count() const { return static_cast<int>(images_.size()); }
    // Appends a picture, cut or padded to the list's size.
    void add(const Bitmap& picture);
    // Appends every width-wide frame of a strip.
    void addStrip(const Bitmap& strip);
    void clear() { images_.clear(); }
    // False (dest unchanged) when the index is out of range.
    bool getBitmap(int index, Bitmap& dest) const;

private:
    int width_ = 16;
    int height_ = 16;
    std::vector<Bitmap> images_;
};

} // namespace orvo
