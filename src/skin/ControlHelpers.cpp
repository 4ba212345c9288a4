/*
 * Free helpers for skinned controls: painting what lies under a control, drawing borders straight
 * onto a form's back buffer, placing controls, focus and point-in-rect tests, and choosing a work
 * area. DrawControlBorder bypasses the control's own paint pass and presents only the framed
 * rectangle to the form's window.
 */
#include "ControlHelpers.h"

#include "framework/Application.h"
#include "framework/Form.h"
#include "framework/WinControl.h"
#include "platform/Port.h"

#include <algorithm>
#include <cstdint>

namespace orvo::skin {

void DoTrans(Canvas& canvas, const Control* control) {
    if (!control || !control->parent()) return;
    control->parent()->paintUnder(canvas, control);
}

void DrawControlBorder(Control* control, Color borderColor, Color innerColor, bool drawInner) {
    Form* form = control ? control->form() : nullptr;
    // Nothing happens for a control without a form, a hidden control or an empty back buffer.
    if (!form || !control->showing()) return;
    Bitmap& buffer = form->backBuffer();
    if (buffer.isEmpty()) return;
    Canvas& canvas = buffer.canvas();
    // The clip is cleared so the frame reaches the control's outermost pixels; the old state is
    // restored before presenting.
    const Canvas::State saved = canvas.save();
    canvas.resetClip();
    // The form itself starts at (0,0); any other control uses its offset within the form.
    const Point o = control == form ? Point{} : control->formOrigin();
    const Rect whole = rectOfSize(o.x, o.y, control->width(), control->height());
    canvas.frameRect(whole, borderColor);
    if (drawInner)
        canvas.frameRect({whole.left + 1, whole.top + 1, whole.right - 1, whole.bottom - 1}, innerColor);
    canvas.restore(saved);
    if (form->handleAllocated()) port().present(form->handle(), buffer.view(), form->toDevice(whole));
}

void SetWinControlTransparent(Control* control) {
    // Only the csOpaque bit is cleared; every other style bit stays.
    if (control) control->setControlStyle(control->controlStyle() & ~static_cast<unsigned>(csOpaque));
}

void PlaceControl(Control* control, Point point) {
    control->setLeft(point.x);
    control->setTop(point.y);
}

// Width and height come from the edge differences: {5,5,25,15} gives a 20x10 control at (5,5).
void PlaceControl(Control* control, const Rect& rect) {
    control->setLeft(rect.left);
    control->setTop(rect.top);
    control->setWidth(rect.right - rect.left);
    control->setHeight(rect.bottom - rect.top);
}

bool FormHasFocus(const Form* form) {
    Application* app = application();
    const Form* main = app ? app->mainForm() : nullptr;
    // Without a main form, the form's own active flag decides.
    if (!main) return form && form->active();
    // There are no multiple-document frames here; the application is active when the foreground
    // window is one of ours.
    const WindowHandle foreground = port().foregroundWindow();
    // The application counts as active only when the foreground window belongs to this process.
    const bool appActive = foreground && port().windowProcessId(foreground) == port().currentProcessId();
    if (!appActive) return false;
    // A null form or the main form then counts as focused; other forms must also be active.
    if (!form || form == main) return true;
    return form->active();
}

bool IsHasProperty(const Component* component, const std::string& name) {
    return component && component->hasProperty(name);
}

bool InRect(int x, int y, const Rect& rect) {
    return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

bool InRect(Point point, const Rect& rect) {
    return InRect(point.x, point.y, rect);
}

Rect GetWorkAreaRect() {
    const Application* app = application();
    const Form* form = app ? app->mainForm() : nullptr;
    if (!form) return port().workArea();
    // The monitor holding most of the form, else the one nearest its middle.
    const Rect bounds = rectOfSize(form->left(), form->top(), form->width(), form->height());
    const Point middle{bounds.left + bounds.width() / 2, bounds.top + bounds.height() / 2};
    auto overlap = [&](const Monitor& m) {
        const Rect r = m.bounds.intersected(bounds);
        // The area is taken in 64 bits so large overlaps cannot overflow int.
        return static_cast<int64_t>(r.width()) * r.height();
    };
    auto distance = [&](const Monitor& m) {
        // This is the gap from the middle to the monitor's nearest pixel, zero when inside, with
        // right and bottom exclusive. Middle x 2000 against a monitor spanning 0..1920 gives dx =
        // 2000 - 1919 = 81.
        const int64_t dx = std::max({0, m.bounds.left - middle.x, middle.x - (m.bounds.right - 1)});
        const int64_t dy = std::max({0, m.bounds.top - middle.y, middle.y - (m.bounds.bottom - 1)});
        return dx * dx + dy * dy;
    };
    const std::vector<Monitor> monitors = port().monitors();
    // The first monitor starts as the choice; equal overlap and distance keep the earlier monitor.
    const Monitor* best = &monitors.front();
    for (const Monitor& m : monitors)
        if (overlap(m) > overlap(*best) || (overlap(m) == overlap(*best) && distance(m) < distance(*best)))
            best = &m;
    return best->workArea;
}

std::string PCharToStr(const char* chars) {
    // Null gives an empty string.
    return chars ? std::string(chars) : std::string();
}

} // namespace orvo::skin
