#include "Form.h"

namespace orvo {

namespace {

void tellDisplayScaleChanged(const WinControl& parent) {
    const std::vector<Control*> children = parent.controls(); // a control may add or drop children
    for (Control* c : children) {
        c->displayScaleChanged();
        if (c->isWindowed()) tellDisplayScaleChanged(static_cast<const WinControl&>(*c));
    }
}

} // namespace

void Form::changeDisplayScale(int displayDpi, const Rect* suggested) {
    backBuffer_.setDeviceScale(DeviceScale::ofDisplay(displayDpi));
    if (!handle_) return;
    const Rect bounds = suggested ? *suggested : windowBounds();
    // The position first: a control that sizes the form while it follows moves the window there.
    Control::setBounds(bounds.left, bounds.top, width(), height());
    sizeBackBuffer();
    tellDisplayScaleChanged(*this);
    // Last, so the system's suggestion wins over the size the layout rounds to.
    port().setWindowBounds(handle_, bounds);
    invalidateRect(clientRect());
    if (visible()) update();
}

} // namespace orvo
