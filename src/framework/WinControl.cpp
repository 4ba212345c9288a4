/*
 * Holds the child controls in z-order, bottom first, and drives painting, hit testing, focus and
 * key routing over that list. Graphic children always paint beneath windowed ones, and hit testing
 * walks the same order reversed, so whatever is drawn on top is found first. Children join and
 * leave through insertControl and removeControl, which Control calls. Dialog keys, accelerators
 * and focus changes are passed down recursively over a copy of the list.
 */
#include "WinControl.h"

#include "Canvas.h"
#include "Form.h"

#include <algorithm>

namespace orvo {

WinControl::WinControl(Component* owner)
    : Control(owner) {
    registerBoolProperty(
        "TabStop", [this] { return tabStop_; }, [this](bool v) { tabStop_ = v; });
    registerIntProperty(
        "TabOrder", [this] { return tabOrder_; }, [this](int v) { tabOrder_ = v; });
    registerBoolProperty(
        "DoubleBuffered", [this] { return doubleBuffered; }, [this](bool v) { doubleBuffered = v; });
    registerEvent("OnKeyDown", onKeyDown);
    registerEvent("OnKeyUp", onKeyUp);
    registerEvent("OnKeyPress", onKeyPress);
    registerEvent("OnEnter", onEnter);
    registerEvent("OnExit", onExit);
}

// Each setParent(nullptr) must take the child out of controls_ through removeControl, or the loop
// would not end.
WinControl::~WinControl() {
    // Children owned elsewhere must not keep a dangling parent.
    while (!controls_.empty()) controls_.back()->setParent(nullptr);
}

void WinControl::insertControl(Control* c) {
    controls_.push_back(c);
    // A negative tab order means none was set, so the control goes after its windowed siblings:
    // with two already present, it gets 2.
    if (c->isWindowed() && static_cast<WinControl*>(c)->tabOrder_ < 0) {
        int count = 0;
        for (Control* k : controls_)
            if (k->isWindowed() && k != c) ++count;
        static_cast<WinControl*>(c)->tabOrder_ = count;
    }
}

void WinControl::removeControl(Control* c) {
    // Removes every copy of c; a control that is not listed is ignored.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

void WinControl::bringToFront(Control* child) {
    auto it = std::find(controls_.begin(), controls_.end(), child);
    if (it == controls_.end()) return;
    controls_.erase(it);
    // The end of the list is the top of the z-order.
    controls_.push_back(child);
    child->invalidate();
}

bool WinControl::focused() const {
    Form* f = form();
    return f && f->activeControl() == this;
}

bool WinControl::canFocus() const {
    // Walks up through every parent, so a hidden or disabled ancestor blocks focus.
    for (const Control* c = this; c; c = c->parent())
        if (!c->visible() || !c->enabled()) return false;
    return true;
}

void WinControl::setFocus() {
    if (Form* f = form()) f->focusControl(this);
}

void WinControl::eraseBackground(Canvas& canvas) {
    canvas.fillRect(clientRect(), color());
}

void WinControl::paintTree(Canvas& canvas) {
    if (!eraseSuppressed) eraseBackground(canvas);
    paint(canvas);
    // Pass 0 paints graphic children and pass 1 windowed ones, so windowed children stay above
    // graphic ones whatever their list order.
    for (int pass = 0; pass < 2; ++pass)
        for (Control* c : controls_) {
            if (!c->visible() || c->isWindowed() != (pass == 1)) continue;
            // Saving and restoring around each child keeps its translation and clip from reaching
            // its siblings.
            Canvas::State saved = canvas.save();
            canvas.translate(c->left(), c->top());
            canvas.intersectClip(c->clientRect());
            // A control outside the part being repainted would only spend its time on clipped pixels.
            if (!canvas.clipRect().isEmpty()) {
                if (c->isWindowed())
                    static_cast<WinControl*>(c)->paintTree(canvas);
                else
                    c->paint(canvas);
            }
            canvas.restore(saved);
        }
}

void WinControl::paintUnder(Canvas& canvas, const Control* child) {
    Canvas::State saved = canvas.save();
    // Shifting by minus the child's position makes this control's pixels land relative to the
    // child's corner.
    canvas.translate(-child->left(), -child->top());
    canvas.intersectClip(clientRect());
    eraseBackground(canvas);
    paint(canvas);
    for (Control* c : controls_) {
        if (c == child) break; // only what lies below the child in z-order
        // Windowed siblings below the child are skipped.
        if (!c->visible() || c->isWindowed()) continue;
        Canvas::State inner = canvas.save();
        canvas.translate(c->left(), c->top());
        canvas.intersectClip(c->clientRect());
        if (!canvas.clipRect().isEmpty()) c->paint(canvas);
        canvas.restore(inner);
    }
    canvas.restore(saved);
}

Control* WinControl::controlAt(int x, int y, bool includeDisabled) {
    // Pass 1, the windowed children, comes first and each list is walked from the top: the reverse
    // of paint order.
    for (int pass = 1; pass >= 0; --pass)
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
            Control* c = *it;
            // A disabled child is skipped unless includeDisabled is set, so the point falls
            // through to controls under it or to this.
            if (!c->visible() || (!c->enabled() && !includeDisabled) || c->isWindowed() != (pass == 1))
                continue;
            if (!c->boundsRect().contains({x, y})) continue;
            if (c->isWindowed())
                return static_cast<WinControl*>(c)->controlAt(x - c->left(), y - c->top(), includeDisabled);
            return c;
        }
    return this;
}

void WinControl::keyDown(int& key, ShiftState shift) {
    // key is passed by reference, so a handler's change reaches the caller.
    if (onKeyDown) onKeyDown(this, key, shift);
}

void WinControl::keyUp(int& key, ShiftState shift) {
    if (onKeyUp) onKeyUp(this, key, shift);
}

void WinControl::keyPress(char& key) {
    if (onKeyPress) onKeyPress(this, key);
}

bool WinControl::wantsKey(int) const {
    return false;
}

bool WinControl::dialogKey(int key, ShiftState shift) {
    // Iterates over a copy so that handlers which add or remove children do not disturb the loop.
    // The first child to accept stops the search, depth first and bottom of the z-order first.
    for (Control* c : std::vector<Control*>(controls_))
        if (c->isWindowed() && c->visible() && static_cast<WinControl*>(c)->dialogKey(key, shift))
            return true;
    return false;
}

bool WinControl::dialogChar(char key) {
    // Unlike dialogKey, this skips disabled children.
    for (Control* c : std::vector<Control*>(controls_))
        if (c->isWindowed() && c->visible() && c->enabled() && static_cast<WinControl*>(c)->dialogChar(key))
            return true;
    return false;
}

void WinControl::focusChanged(WinControl* focusedControl) {
    for (Control* c : std::vector<Control*>(controls_))
        if (c->isWindowed()) static_cast<WinControl*>(c)->focusChanged(focusedControl);
}

void WinControl::focusGained() {
    if (onEnter) onEnter(this);
}

void WinControl::focusLost() {
    if (onExit) onExit(this);
}

void WinControl::fontChanged() {
    Control::fontChanged();
    // Children are told after this control has updated, so they can follow its new font.
    for (Control* c : controls_) c->parentFontChanged();
}

void WinControl::colorChanged() {
    Control::colorChanged();
    for (Control* c : controls_) c->parentColorChanged();
}

void WinControl::enabledChanged() {
    Control::enabledChanged();
    // Clears the form's focus only when this control itself is the active one.
    if (!enabled())
        if (Form* f = form(); f && f->activeControl() && (f->activeControl() == this))
            f->focusControl(nullptr);
}

void WinControl::visibleChanged() {
    Control::visibleChanged();
    // As with disabling, hiding clears the focus only when this control is the active one.
    if (!visible())
        if (Form* f = form(); f && f->activeControl() == this) f->focusControl(nullptr);
}

} // namespace orvo
