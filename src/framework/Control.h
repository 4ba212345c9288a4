#pragma once

#include "Color.h"
#include "Component.h"
#include "Font.h"
#include "platform/Geometry.h"

#include <functional>
#include <string>

namespace orvo {

class Canvas;
class Form;
class WinControl;

// A colour property's value: a number or a colour name.
Color colorValue(const PropertyValue& v);

enum class MouseButton { Left, Right, Middle };

using ShiftState = unsigned;
enum Shift : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};

using MouseEvent = std::function<void(Component* sender, MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(Component* sender, ShiftState shift, int x, int y)>;
using KeyEvent = std::function<void(Component* sender, int& key, ShiftState shift)>;
using KeyPressEvent = std::function<void(Component* sender, char& key)>;

enum ControlStyle : unsigned {
    csAcceptsControls = 1,
    csCaptureMouse = 2,
    csClickEvents = 4,
    csOpaque = 8,
    csDoubleClicks = 16,
};

// Anything placed on a form: position, visibility, colour, font, text, mouse input and painting.
// Graphic controls paint into their parent's surface; windowed ones (WinControl) also take focus and keys.
class Control : public Component {
public:
    explicit Control(Component* owner);
    ~Control() override;
    const char* className() const override { return "TControl"; }

    WinControl* parent() const { return parent_; }
    virtual void setParent(WinControl* parent);
    Form* form() const;

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { setBounds(v, top_, width_, height_); }
    void setTop(int v) { setBounds(left_, v, width_, height_); }
    void setWidth(int v) { setBounds(left_, top_, v, height_); }
    void setHeight(int v) { setBounds(left_, top_, width_, v); }
    virtual void setBounds(int left, int top, int width, int height);
    Rect boundsRect() const { return rectOfSize(left_, top_, width_, height_); }
    virtual Rect clientRect() const { return {0, 0, width_, height_}; }

    bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Visible together with every parent.
    bool showing() const;
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool v);

    Color color() const { return color_; }
    void setColor(Color c);
    bool parentColor() const { return parentColor_; }
    void setParentColor(bool v);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    bool parentFont() const { return parentFont_; }
    void setParentFont(bool v);

    const std::string& text() const { return text_; }
    void setText(const std::string& t);

    unsigned controlStyle() const { return controlStyle_; }
    void setControlStyle(unsigned s) { controlStyle_ = s; }
    int tag() const { return tag_; }

    // Form coordinates of this control's top-left corner.
    Point formOrigin() const;
    Point clientToScreen(Point p) const;
    Point screenToClient(Point p) const;

    void invalidate();
    void repaint();
    virtual void paint(Canvas& canvas);
    // The form now paints at another display scale: what was made for the old one is made again. The
    // form repaints everything afterwards.
    virtual void displayScaleChanged() {}

    bool mouseCapture() const;
    void setMouseCapture(bool capture);

    // Input, as the form delivers it; coordinates are the control's own.
    virtual void mouseDown(MouseButton button, ShiftState shift, int x, int y);
    virtual void mouseMove(ShiftState shift, int x, int y);
    virtual void mouseUp(MouseButton button, ShiftState shift, int x, int y);
    virtual void click();
    virtual void dblClick();
    virtual void mouseEnter() {}
    virtual void mouseLeave() {}

    virtual bool isWindowed() const { return false; }

    NotifyEvent onClick;
    NotifyEvent onDblClick;
    MouseEvent onMouseDown;
    MouseEvent onMouseUp;
    MouseMoveEvent onMouseMove;

protected:
    virtual void fontChanged();
    virtual void textChanged();
    virtual void enabledChanged();
    virtual void visibleChanged();
    virtual void colorChanged();
    virtual void resized() {}
    virtual void parentChanged() {}
    void notification(Component* component, Operation operation) override;
    // A property that a form description may carry but that changes nothing here.
    void registerIgnoredProperty(const std::string& name);

private:
    friend class WinControl;
    void parentFontChanged();
    void parentColorChanged();

    WinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    Color color_ = clBtnFace;
    bool parentColor_ = false;
    Font font_;
    bool parentFont_ = true;
    std::string text_;
    unsigned controlStyle_ = csCaptureMouse | csClickEvents;
    int tag_ = 0;
    bool pressedForClick_ = false;
};

} // namespace orvo
