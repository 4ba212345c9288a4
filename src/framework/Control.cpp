/*
 * Implements the behaviour shared by controls: published layout, colour and font properties, a
 * parent link to a windowed control, coordinate mapping up to the form and the screen,
 * invalidation of the control's area on the form, and default mouse handling that turns a left
 * press and release into a click. Setters skip the work when nothing changes and then call a
 * virtual *Changed hook that subclasses extend. Colour and font can follow the parent: setting
 * them directly clears the follow flag, and the parent pushes its values through
 * parentColorChanged and parentFontChanged.
 */
#include "Control.h"

#include "Exception.h"
#include "Form.h"
#include "WinControl.h"
#include "platform/Port.h"

#include <strings.h>

namespace orvo {

Color colorValue(const PropertyValue& v) {
    Color c = 0;
    // An identifier such as clWhite is looked up by name and throws if unknown; any other kind
    // goes through asInt.
    if (v.kind == PropertyValue::Kind::Identifier) {
        if (!colorFromName(v.text, c)) throw Exception("Unknown colour " + v.text);
        return c;
    }
    return static_cast<Color>(v.asInt());
}

Control::Control(Component* owner)
    : Component(owner) {
    registerIntProperty(
        "Left", [this] { return left_; }, [this](int v) { setLeft(v); });
    registerIntProperty(
        "Top", [this] { return top_; }, [this](int v) { setTop(v); });
    registerIntProperty(
        "Width", [this] { return width_; }, [this](int v) { setWidth(v); });
    registerIntProperty(
        "Height", [this] { return height_; }, [this](int v) { setHeight(v); });
    registerBoolProperty(
        "Visible", [this] { return visible_; }, [this](bool v) { setVisible(v); });
    registerBoolProperty(
        "Enabled", [this] { return enabled_; }, [this](bool v) { setEnabled(v); });
    registerProperty(
        "Color", [this] { return PropertyValue::ofInteger(color_); },
        [this](const PropertyValue& v) { setColor(colorValue(v)); });
    registerBoolProperty(
        "ParentColor", [this] { return parentColor_; }, [this](bool v) { setParentColor(v); });
    registerBoolProperty(
        "ParentFont", [this] { return parentFont_; }, [this](bool v) { setParentFont(v); });
    registerIntProperty(
        "Tag", [this] { return tag_; }, [this](int v) { tag_ = v; });
    // Each Font.* setter copies the whole font, changes one field and calls setFont, so a
    // described font part also switches ParentFont off.
    registerStringProperty(
        "Font.Name", [this] { return font_.name; },
        [this](const std::string& v) {
            Font f = font_;
            f.name = v;
            setFont(f);
        });
    registerIntProperty(
        "Font.Height", [this] { return font_.height; },
        [this](int v) {
            Font f = font_;
            f.height = v;
            setFont(f);
        });
    registerProperty(
        "Font.Color", [this] { return PropertyValue::ofInteger(font_.color); },
        [this](const PropertyValue& v) {
            Font f = font_;
            f.color = colorValue(v);
            setFont(f);
        });
    registerProperty(
        "Font.Style",
        [this] {
            PropertyValue v;
            v.kind = PropertyValue::Kind::Set;
            if (font_.bold) v.items.push_back("fsBold");
            if (font_.italic) v.items.push_back("fsItalic");
            if (font_.underline) v.items.push_back("fsUnderline");
            return v;
        },
        [this](const PropertyValue& v) {
            Font f = font_;
            // The style is rebuilt from scratch: flags not listed are cleared, names match
            // regardless of case, and unknown names are skipped.
            f.bold = f.italic = f.underline = false;
            for (const std::string& s : v.items) {
                if (strcasecmp(s.c_str(), "fsBold") == 0) f.bold = true;
                if (strcasecmp(s.c_str(), "fsItalic") == 0) f.italic = true;
                if (strcasecmp(s.c_str(), "fsUnderline") == 0) f.underline = true;
            }
            setFont(f);
        });
    // A description may carry these names without failing to load, but reading them gives an empty
    // value and writing them is discarded.
    for (const char* ignored : {"Font.Charset", "Font.Pitch", "Cursor", "Hint", "ShowHint", "ParentShowHint",
                                "Anchors", "BiDiMode", "ParentBiDiMode", "Constraints.MinWidth"})
        registerIgnoredProperty(ignored);
    registerEvent("OnClick", onClick);
    registerEvent("OnDblClick", onDblClick);
    registerEvent("OnMouseDown", onMouseDown);
    registerEvent("OnMouseUp", onMouseUp);
    registerEvent("OnMouseMove", onMouseMove);
}

Control::~Control() {
    // The form is told while the parent link still exists, since form() walks up through parents
    // to find it.
    if (Form* f = form()) f->controlGone(this);
    if (parent_) parent_->removeControl(this);
}

void Control::registerIgnoredProperty(const std::string& name) {
    registerProperty(
        name, [] { return PropertyValue(); }, [](const PropertyValue&) {});
}

void Control::setParent(WinControl* parent) {
    if (parent == parent_) return;
    if (parent_) {
        // The old parent repaints the area the control leaves; parent_ stays null while the new
        // parent's insertControl runs and is set only after it returns.
        parent_->invalidate();
        parent_->removeControl(this);
    }
    parent_ = nullptr;
    if (parent) parent->insertControl(this);
    parent_ = parent;
    if (parent_) {
        // Inherited font and colour are taken from the new parent only once the link is set,
        // because parentFontChanged and parentColorChanged read parent_.
        if (parentFont_) parentFontChanged();
        if (parentColor_) parentColorChanged();
    }
    parentChanged();
    invalidate();
}

Form* Control::form() const {
    const Control* c = this;
    while (c->parent_) c = c->parent_;
    // The top of the parent chain counts as the form only if it is a Form; a control not yet
    // placed on one gives null.
    return dynamic_cast<Form*>(const_cast<Control*>(c));
}

void Control::setBounds(int left, int top, int width, int height) {
    // Negative sizes become zero. Both the old and the new area are invalidated, so a move leaves
    // no stale pixels. resized runs only when width or height changed, so setLeft alone does not
    // call it.
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    invalidate();
    const bool sized = width != width_ || height != height_;
    left_ = left, top_ = top, width_ = width, height_ = height;
    invalidate();
    if (sized) resized();
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    // Hiding invalidates before the flag flips and showing invalidates after it, because
    // invalidate does nothing while the control is not showing.
    if (!v) invalidate();
    visible_ = v;
    if (v) invalidate();
    visibleChanged();
}

bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    enabledChanged();
    invalidate();
}

void Control::setColor(Color c) {
    // Setting a colour directly always stops following the parent, even when the value is
    // unchanged.
    parentColor_ = false;
    if (c == color_) return;
    color_ = c;
    colorChanged();
}

void Control::setParentColor(bool v) {
    parentColor_ = v;
    if (v && parent_) parentColorChanged();
}

void Control::parentColorChanged() {
    if (!parentColor_ || !parent_) return;
    if (color_ != parent_->color()) {
        color_ = parent_->color();
        colorChanged();
    }
}

void Control::setFont(const Font& f) {
    parentFont_ = false;
    if (f == font_) return;
    font_ = f;
    fontChanged();
}

void Control::setParentFont(bool v) {
    parentFont_ = v;
    if (v && parent_) parentFontChanged();
}

void Control::parentFontChanged() {
    if (!parentFont_ || !parent_) return;
    if (!(font_ == parent_->font())) {
        font_ = parent_->font();
        fontChanged();
    }
}

void Control::setText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    textChanged();
}

void Control::fontChanged() {
    invalidate();
}
void Control::textChanged() {
    invalidate();
}
void Control::enabledChanged() {}
void Control::visibleChanged() {}
void Control::colorChanged() {
    invalidate();
}

Point Control::formOrigin() const {
    Point p{0, 0};
    // Sums offsets up to but not including the topmost control, so the form's own left and top are
    // left out: a control at 10,5 inside a panel at 20,30 on a form gives 30,35.
    for (const Control* c = this; c && c->parent_; c = c->parent_) p.x += c->left_, p.y += c->top_;
    return p;
}

Point Control::clientToScreen(Point p) const {
    Point o = formOrigin();
    Point screen{o.x + p.x, o.y + p.y};
    // The form's own place on the screen counts too, also for the form itself.
    if (Form* f = form()) return f->formToScreen(screen);
    return screen;
}

Point Control::screenToClient(Point p) const {
    Point zero = clientToScreen({0, 0});
    return {p.x - zero.x, p.y - zero.y};
}

void Control::invalidate() {
    Form* f = form();
    // Nothing is queued for a control that is not on a form or is hidden, by itself or by an
    // ancestor.
    if (!f || !showing()) return;
    Point o = formOrigin();
    f->invalidateRect(rectOfSize(o.x, o.y, width_, height_));
}

void Control::repaint() {
    invalidate();
    if (Form* f = form()) f->update();
}

void Control::paint(Canvas&) {}

bool Control::mouseCapture() const {
    Form* f = form();
    return f && f->captureControl() == this;
}

void Control::setMouseCapture(bool capture) {
    // Releasing leaves another control's capture in place; only this control's own capture is
    // cleared.
    if (Form* f = form())
        f->setCaptureControl(capture ? this : (f->captureControl() == this ? nullptr : f->captureControl()));
}

void Control::mouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (controlStyle_ & csCaptureMouse) setMouseCapture(true);
    // A plain left press arms the click; a double-click press does not arm it but fires dblClick
    // at once.
    if (button == MouseButton::Left && (controlStyle_ & csClickEvents) && !(shift & ssDouble))
        pressedForClick_ = true;
    if (button == MouseButton::Left && (shift & ssDouble) && (controlStyle_ & csClickEvents)) dblClick();
    if (onMouseDown) onMouseDown(this, button, shift, x, y);
}

void Control::mouseMove(ShiftState shift, int x, int y) {
    if (onMouseMove) onMouseMove(this, shift, x, y);
}

void Control::mouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (controlStyle_ & csCaptureMouse) setMouseCapture(false);
    if (button == MouseButton::Left && pressedForClick_) {
        pressedForClick_ = false;
        // The click fires only if the release lands inside the control, so dragging off before
        // releasing cancels it.
        if (clientRect().contains({x, y})) click();
    }
    if (onMouseUp) onMouseUp(this, button, shift, x, y);
}

void Control::click() {
    if (onClick) onClick(this);
}

void Control::dblClick() {
    if (onDblClick) onDblClick(this);
}

void Control::notification(Component* component, Operation operation) {
    Component::notification(component, operation);
}

} // namespace orvo
