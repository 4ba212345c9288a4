#pragma once

#include "platform/Geometry.h"
#include "platform/Port.h"

namespace orvo {
class Image;
}

namespace orvo::effect {

// The Screen page as it is now, after the region geometry was recomputed from its controls.
struct ScreenPageState {
    bool IconChecked = false;   // "Reflect desktop icons"
    bool MirrorChecked = false; // "Mirror Desktop"
    Rect RegionRect;
    Rect MirrorSourceRect;
    Rect PreviewSourceRect; // in Image_Screen pixels
    Rect PreviewRegionRect;
};

// What the effect needs of the main window. All calls come from the main thread.
class EffectHost {
public:
    // Where the render thread posts frames and the mouse hook posts mouse events.
    virtual WindowHandle mainWindowHandle() = 0;
    virtual bool isMainWindowVisible() = 0;
    virtual void setMainWindowVisible(bool visible) = 0;
    // Runs the region geometry update and reports the Screen page's state.
    virtual ScreenPageState updateRegionGeometry() = 0;
    virtual Image& screenImage() = 0; // Image_Screen, 192 x 144
    virtual Image& titleImage() = 0;  // Image_Title, 560 x 64

protected:
    ~EffectHost() = default;
};

} // namespace orvo::effect
