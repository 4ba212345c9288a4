#include "ControlHelpers.h"

#include "framework/Application.h"
#include "framework/WinControl.h"
#include "platform/Port.h"

namespace orvo::skin {

void DoTrans(Canvas& canvas, const Control* control) {
    if (!control || !control->parent()) return;
    control->parent()->paintUnder(canvas, control);
}

void DrawControlBorder(Control* control, Color borderColor, Color innerColor, bool drawInner) {
    Form* form = control ? control->form() : nullptr;
    if (!form || !control->showing()) return;
    Bitmap& buffer = form->backBuffer();
    if (buffer.isEmpty()) return;
    Canvas& canvas = buffer.canvas();
    const Canvas::State saved = canvas.save();
    canvas.resetClip();
    const Point o = control == form ? Point{} : control->formOrigin();
    const Rect whole = rectOfSize(o.x, o.y, control->width(), control->height());
    canvas.frameRect(whole, borderColor);
    if (drawInner)
        canvas.frameRect({whole.left + 1, whole.top + 1, whole.right - 1, whole.bottom - 1}, innerColor);
    canvas.restore(saved);
    if (form->handleAllocated()) port().present(form->handle(), buffer.view(), form->toDevice(whole));
}

void SetWinControlTransparent(Control* control) {
    if (control) control->setControlStyle(control->controlStyle() & ~static_cast<unsigned>(csOpaque));
}

void PlaceControl(Control* control, Point point) {
    control->setLeft(point.x);
    control->setTop(point.y);
}

void PlaceControl(Control* control, const Rect& rect) {
    control->setLeft(rect.left);
    control->setTop(rect.top);
    control->setWidth(rect.right - rect.left);
    control->setHeight(rect.bottom - rect.top);
}

bool FormHasFocus(const Form* form) {
    Application* app = application();
    const Form* main = app ? app->mainForm() : nullptr;
    if (!main) return form && form->active();
    // There are no multiple-document frames here; the application is active when the foreground
    // window is one of ours.
    const WindowHandle foreground = port().foregroundWindow();
    const bool appActive = foreground && port().windowProcessId(foreground) == port().currentProcessId();
    if (!appActive) return false;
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
    // The port knows one monitor, so the main form's monitor and the primary one are the same.
    return port().workArea();
}

std::string PCharToStr(const char* chars) {
    return chars ? std::string(chars) : std::string();
}

} // namespace orvo::skin
