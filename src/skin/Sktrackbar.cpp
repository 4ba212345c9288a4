/*
 * Implements a track bar: a child image panel serves as the slider and moves over a bar picture
 * that is stretched once into barCache_ and drawn centred across the control. Settings go through
 * setters that keep min_ ≤ position_ ≤ max_ and end in updateSlider, which places the slider and
 * fires onChange when Position differs from lastReported_. Picture, size or orientation changes go
 * through updateControl in a fixed order: pictures, then size, then slider. Input can drag the
 * slider, page toward the pointer (a press plus a 100 ms timer) or step by keys.
 */
#include "Sktrackbar.h"

#include "ControlHelpers.h"
#include "PropertyConversions.h"
#include "Skpublic.h"
#include "Skthemes.h"
#include "framework/Canvas.h"
#include "framework/Exception.h"
#include "platform/Messages.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orvo::skin {

namespace {

// Converts a rounded double to int, pinning values outside the int range to INT_MIN or INT_MAX
// instead of overflowing the cast.
int saturate(double v) {
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(v);
}

// Offsets are computed in 64 bits: a wide range times a long bar must not overflow.
int scaled(int value, int span, int range) {
    // For example, value 1000000 times span 5000 is 5e9, which would overflow int; the result 5000
    // fits.
    return static_cast<int>(static_cast<int64_t>(value) * span / range);
}

} // namespace

TskTrackBar::TskTrackBar(Component* owner)
    : ThemedControl(owner) {
    setControlStyle(controlStyle() & ~static_cast<unsigned>(csAcceptsControls));
    bevelOuter = false;
    showCaption = false;
    eraseSuppressed = true;
    setParentColor(true);
    setTabStop(true);
    // The slider is a child panel whose mouse events are routed to this control; its picture is
    // the slider image.
    slider_ = new TskImagePanel(this);
    slider_->setParent(this);
    slider_->onMouseDown = [this](Component*, MouseButton b, ShiftState s, int x, int y) {
        sliderMouseDown(b, s, x, y);
    };
    slider_->onMouseUp = [this](Component*, MouseButton b, ShiftState s, int x, int y) {
        sliderMouseUp(b, s, x, y);
    };
    registerIntProperty(
        "Min", [this] { return min_; }, [this](int v) { setMin(v); });
    registerIntProperty(
        "Max", [this] { return max_; }, [this](int v) { setMax(v); });
    registerIntProperty(
        "Position", [this] { return position_; }, [this](int v) { setPosition(v); });
    registerIntProperty(
        "PageSize", [this] { return pageSize_; }, [this](int v) { setPageSize(v); });
    registerIntProperty(
        "LineSize", [this] { return lineSize_; }, [this](int v) { setLineSize(v); });
    registerIntProperty(
        "Frequency", [this] { return frequency_; }, [this](int v) { setFrequency(v); });
    registerBoolProperty(
        "ShowTick", [this] { return showTick_; }, [this](bool v) { setShowTick(v); });
    registerBoolProperty(
        "Transparent", [this] { return transparent_; }, [this](bool v) { setTransparent(v); });
    registerProperty(
        "Orientation",
        [this] {
            return PropertyValue::ofIdentifier(
                orientation_ == TskProgressBarOrientation::skHorizontal ? "skHorizontal" : "skVertical");
        },
        [this](const PropertyValue& v) {
            const std::string& s = v.asString();
            // Any other identifier is rejected with an exception before the orientation changes.
            if (s != "skHorizontal" && s != "skVertical") throw Exception("Unknown Orientation " + s);
            setOrientation(s == "skHorizontal" ? TskProgressBarOrientation::skHorizontal
                                               : TskProgressBarOrientation::skVertical);
        });
    registerThemeProperties();
    registerProperty(
        "BarImage", [] { return PropertyValue::ofString(""); },
        [this](const PropertyValue& v) { setBarImage(PictureFromProperty(v)); });
    registerProperty(
        "SliderImage", [] { return PropertyValue::ofString(""); },
        [this](const PropertyValue& v) { setSliderImage(PictureFromProperty(v)); });
    for (const char* ignored : {"Alignment", "DragKind", "DragMode", "PopupMenu"})
        registerIgnoredProperty(ignored);
    registerEvent("OnChange", onChange);
    setUIStyle(GetSkinFormStyle(owner));
}

TskTrackBar::~TskTrackBar() {
    // The timer's handler captures this, so it is destroyed first.
    pageTimer_.reset();
}

void TskTrackBar::setMin(int v) {
    if (v == min_) return;
    min_ = v;
    // Min is capped at Max and Position is pulled up. For example, with Max 10, setMin(15) leaves
    // Min 10 and Position 10.
    if (min_ > max_) min_ = max_;
    if (position_ < min_) position_ = min_;
    updateSlider();
}

void TskTrackBar::setMax(int v) {
    if (v == max_) return;
    max_ = v;
    if (max_ < min_) max_ = min_;
    if (position_ > max_) position_ = max_;
    updateSlider();
}

void TskTrackBar::setPosition(int v) {
    // Clamped to [Min, Max]; updateSlider reports only a change against the last reported value,
    // so repeating the same value fires no OnChange.
    position_ = v < min_ ? min_ : (v > max_ ? max_ : v);
    updateSlider();
}

void TskTrackBar::setPageSize(int v) {
    // Values below 0 or above Max are ignored and the old size is kept.
    if (v >= 0 && v <= max_) pageSize_ = v;
}

void TskTrackBar::setLineSize(int v) {
    if (v >= 0 && v <= max_) lineSize_ = v;
}

void TskTrackBar::setFrequency(int v) {
    frequency_ = v;
    invalidate();
}

void TskTrackBar::setShowTick(bool v) {
    showTick_ = v;
    invalidate();
}

void TskTrackBar::setTransparent(bool v) {
    transparent_ = v;
    invalidate();
}

void TskTrackBar::setOrientation(TskProgressBarOrientation v) {
    if (v == orientation_) return;
    orientation_ = v;
    updateControl();
}

void TskTrackBar::applyUIStyle() {
    updateControl();
    if (uiStyle() == TskUIStyle::MacOS) setTransparent(true);
}

void TskTrackBar::setBarImage(const Bitmap& picture) {
    barImage_ = picture;
    updateControl();
}

void TskTrackBar::setSliderImage(const Bitmap& picture) {
    slider_->setPicture(picture);
    invalidate();
}

void TskTrackBar::resized() {
    Panel::resized();
    updateControl();
}

void TskTrackBar::updateControl() {
    // Setting the cross size resizes again; one pass is enough.
    if (updating_) return;
    // setSize changes height or width, which calls resized and so updateControl again; the flag
    // turns that nested call into a no-op. The catch clears it so one failure does not block later
    // updates.
    updating_ = true;
    try {
        updatePicture();
        setSize();
        updateSlider();
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
    invalidate();
}

void TskTrackBar::updatePicture() {
    // Custom pictures (always for the scroll track bar) are kept as set; otherwise the bar and the
    // orientation's slider picture come from the file theme, or from the built-in set of the style
    // that UsingFileTheme hands back.
    if (!customPicture()) {
        const bool horizontal = orientation_ == TskProgressBarOrientation::skHorizontal;
        const int sliderItem = horizontal ? item::TrackBarSliderImage : item::TrackBarSliderVImage;
        Bitmap bar = barImage_, slider = slider_->picture();
        TskUIStyle effective;
        if (UsingFileTheme(fileTheme(), uiStyle(), effective)) {
            fileTheme()->getBitmap(item::TrackBarBarImage, bar);
            fileTheme()->getBitmap(sliderItem, slider);
        } else {
            GetInsideThemeBitmap(effective, item::TrackBarBarImage, &bar, 0, 0);
            GetInsideThemeBitmap(effective, sliderItem, &slider, 0, 0);
        }
        barImage_ = bar;
        slider_->setPicture(slider);
    }
    rebuildBarCache();
    slider_->setTransparent(sliderTransparent());
    slider_->setAutoSize(true);
}

void TskTrackBar::rebuildBarCache() {
    const bool horizontal = orientation_ == TskProgressBarOrientation::skHorizontal;
    const int length = horizontal ? width() : height();
    // The cache is the control's length along the bar and the bar picture's thickness; a zero
    // length or thickness leaves it empty and nothing is drawn.
    barCache_ = Bitmap(length, barImage_.height(), 24);
    if (barCache_.isEmpty()) return;
    barCache_.fill(color());
    // Three parts need at least three columns.
    if (barImage_.width() >= 3)
        SpitDrawHorizontal(barImage_, barCache_.canvas(), {0, 0, length, barImage_.height()}, false, true);
    // The bar is always built along the x axis; a vertical bar is then passed through
    // RoundPicture.
    if (!horizontal) RoundPicture(barCache_);
}

void TskTrackBar::setSize() {
    const int bh = barImage_.height();
    if (orientation_ == TskProgressBarOrientation::skHorizontal)
        setHeight(std::max(bh, slider_->height()));
    else
        setWidth(std::max(bh, slider_->width()));
    invalidate();
}

Point TskTrackBar::getSliderPosFromPosition() const {
    const int sw = slider_->width(), sh = slider_->height(), w = width(), h = height();
    if (orientation_ == TskProgressBarOrientation::skHorizontal) {
        // The slider travels over length minus its own size. For example, Min 0, Max 10, Position
        // 5, width 110 and slider 10 give x = 5 * 100 / 10 = 50. The cross offset centres it and
        // is never negative.
        const int x = max_ == min_ ? 0 : scaled(position_ - min_, w - sw, max_ - min_);
        return {x, std::max(h - sh, 0) / 2};
    }
    const int y = max_ == min_ ? 0 : scaled(position_ - min_, h - sh, max_ - min_);
    return {std::max(w - sw, 0) / 2, y};
}

int TskTrackBar::getPositionFromFromSliderPos(int x, int y) const {
    const bool horizontal = orientation_ == TskProgressBarOrientation::skHorizontal;
    const int s = horizontal ? slider_->width() : slider_->height();
    const int length = horizontal ? width() : height();
    // A slider as long as the control leaves no travel; 0 is returned to avoid dividing by zero.
    if (s == length) return 0;
    const int p = horizontal ? x : y;
    // The inverse of getSliderPosFromPosition with the pointer as slider centre: pointer 55,
    // slider 10, length 110, range 0..10 give (55 - 5) * 10 / 100 = 5.
    const double product =
        static_cast<double>(static_cast<int64_t>(p - s / 2) * (static_cast<int64_t>(max_) - min_));
    // nearbyint rounds ties to the even neighbour in the default rounding mode.
    return saturate(std::nearbyint(product / (length - s)) + min_);
}

void TskTrackBar::updateSlider() {
    const Point p = getSliderPosFromPosition();
    slider_->setBounds(p.x, p.y, slider_->width(), slider_->height());
    invalidate();
    if (position_ != lastReported_) {
        lastChange_ = position_ - lastReported_;
        // lastReported_ is updated before the handler runs, so a handler that sets Position again
        // is compared against the new value.
        lastReported_ = position_;
        if (onChange) onChange(this);
    }
}

void TskTrackBar::paint(Canvas& canvas) {
    const int w = width(), h = height();
    Bitmap offscreen = canvas.layer(w, h);
    Canvas& off = offscreen.canvas();
    // Everything is drawn into an offscreen layer and copied in one step at the end.
    if (transparent_)
        DoTrans(off, this);
    else
        off.fillRect(clientRect(), color());
    const int bh = barImage_.height();
    // The bar is centred across the control, along the slider's cross axis.
    if (orientation_ == TskProgressBarOrientation::skHorizontal)
        off.draw(0, (h - bh) / 2, barCache_);
    else
        off.draw((w - bh) / 2, 0, barCache_);
    if (focused() && tabStop()) off.drawFocusRect({0, 0, w, h});
    if (showTick_) paintTicks(off);
    canvas.draw(0, 0, offscreen);
}

void TskTrackBar::paintTicks(Canvas& canvas) {
    if (max_ == min_) return;
    const bool horizontal = orientation_ == TskProgressBarOrientation::skHorizontal;
    const int sw = slider_->width(), sh = slider_->height(), w = width(), h = height();
    int counter = 0;
    // A 64-bit index lets the loop end when Max is INT_MAX. The counter marks Min, then every
    // Frequency-th value, and Max always. For example, Frequency 3 over 0..7 ticks 0, 3, 6 and 7;
    // Frequency 0 ticks only Min and Max.
    for (int64_t i = min_; i <= max_; ++i) {
        bool tick;
        if (i == max_) {
            tick = true;
        } else if (counter == frequency_) {
            counter = 1;
            tick = true;
        } else {
            ++counter;
            tick = counter == 1;
        }
        if (!tick) continue;
        const int offset = static_cast<int>(i - min_);
        if (horizontal) {
            // Ticks sit under the slider's centre for that value: 3 pixels at the bottom edge, or
            // at both side edges when vertical.
            const int x = scaled(offset, w - sw, max_ - min_) + sw / 2;
            canvas.line(x, h - 3, x, h, clBlack);
        } else {
            const int y = scaled(offset, h - sh, max_ - min_) + sh / 2;
            canvas.line(0, y, 3, y, clBlack);
            canvas.line(w - 3, y, w, y, clBlack);
        }
    }
}

void TskTrackBar::page(int x, int y, int step) {
    const Point s = getSliderPosFromPosition();
    const bool horizontal = orientation_ == TskProgressBarOrientation::skHorizontal;
    const int sliderAt = horizontal ? s.x : s.y, pointer = horizontal ? x : y;
    const int target = getPositionFromFromSliderPos(x, y);
    const int64_t pos = position_;
    // Moves by step toward the pointer but not past the value under it. For example, Position 2,
    // step 2 and target 7 give 4; when the slider corner is exactly at the pointer nothing moves.
    // The 64-bit sum is clamped to int, then setPosition clamps to [Min, Max].
    if (sliderAt < pointer)
        setPosition(
            static_cast<int>(std::clamp<int64_t>(std::min<int64_t>(pos + step, target), INT_MIN, INT_MAX)));
    else if (sliderAt > pointer)
        setPosition(
            static_cast<int>(std::clamp<int64_t>(std::max<int64_t>(pos - step, target), INT_MIN, INT_MAX)));
}

void TskTrackBar::pageTick() {
    const Point p = screenToClient(port().cursorPosition());
    const bool horizontal = orientation_ == TskProgressBarOrientation::skHorizontal;
    // Each repeat reads the current cursor, so paging follows the pointer; horizontal bars repeat
    // with three times the page size.
    page(p.x, p.y, horizontal ? 3 * pageSize_ : pageSize_);
}

void TskTrackBar::mouseDown(MouseButton button, ShiftState shift, int x, int y) {
    Panel::mouseDown(button, shift, x, y);
    if (button != MouseButton::Left) return;
    // One page step happens at once; the timer then repeats it every 100 ms until mouseUp or the
    // pointer leaving. A timer that already exists is reused.
    page(x, y, pageSize_);
    if (!pageTimer_) {
        pageTimer_ = std::make_unique<Timer>(nullptr);
        // The timer stays disabled until its handler is set.
        pageTimer_->setEnabled(false);
        pageTimer_->setInterval(100);
        pageTimer_->onTimer = [this](Component*) { pageTick(); };
        pageTimer_->setEnabled(true);
    }
    if (canFocus() && enabled()) setFocus();
}

void TskTrackBar::mouseMove(ShiftState shift, int x, int y) {
    Panel::mouseMove(shift, x, y);
    if (!dragging_) {
        // Leaving the control ends paging for good, even if the pointer comes back.
        if (x < 0 || x > width() || y < 0 || y > height()) pageTimer_.reset();
        return;
    }
    // During a drag the pointer is taken as the slider's centre in this control's coordinates, and
    // the value is clamped here because the conversion does not clamp.
    const int p = getPositionFromFromSliderPos(x, y);
    position_ = p < min_ ? min_ : (p > max_ ? max_ : p);
    const Point s = getSliderPosFromPosition();
    slider_->setBounds(s.x, s.y, slider_->width(), slider_->height());
    if (position_ != lastReported_) {
        lastChange_ = position_ - lastReported_;
        if (onChange) onChange(this);
        lastReported_ = position_;
    }
}

void TskTrackBar::mouseUp(MouseButton button, ShiftState shift, int x, int y) {
    Panel::mouseUp(button, shift, x, y);
    // Release ends paging and dragging alike and drops the capture taken by sliderMouseDown.
    pageTimer_.reset();
    dragging_ = false;
    setMouseCapture(false);
}

void TskTrackBar::sliderMouseDown(MouseButton button, ShiftState shift, int x, int y) {
    // Capturing the mouse sends the drag's moves to mouseMove.
    dragging_ = true;
    if (canFocus() && enabled()) setFocus();
    setMouseCapture(true);
    // Slider coordinates are shifted by the slider's offset so handlers see track bar coordinates.
    if (onMouseDown) onMouseDown(this, button, shift, x + slider_->left(), y + slider_->top());
}

void TskTrackBar::sliderMouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (onMouseUp) onMouseUp(this, button, shift, x + slider_->left(), y + slider_->top());
}

void TskTrackBar::keyDown(int& key, ShiftState shift) {
    Panel::keyDown(key, shift);
    switch (key) {
    case vk::Prior:
        // 64-bit arithmetic keeps Position minus PageSize from wrapping; setPosition then clamps
        // to [Min, Max]. Left and Up both move toward Min, which is the top end when vertical.
        setPosition(static_cast<int>(std::max<int64_t>(int64_t{position_} - pageSize_, INT_MIN)));
        break;
    case vk::Next:
        setPosition(static_cast<int>(std::min<int64_t>(int64_t{position_} + pageSize_, INT_MAX)));
        break;
    case vk::End:
        setPosition(max_);
        break;
    case vk::Home:
        setPosition(min_);
        break;
    case vk::Left:
    case vk::Up:
        setPosition(static_cast<int>(std::max<int64_t>(int64_t{position_} - lineSize_, INT_MIN)));
        break;
    case vk::Right:
    case vk::Down:
        setPosition(static_cast<int>(std::min<int64_t>(int64_t{position_} + lineSize_, INT_MAX)));
        break;
    default:
        break;
    }
}

bool TskTrackBar::wantsKey(int key) const {
    // Only the four arrow keys are claimed for keyDown.
    return key == vk::Left || key == vk::Right || key == vk::Up || key == vk::Down;
}

void TskTrackBar::focusChanged(WinControl* focusedControl) {
    // Repaints so the focus rectangle appears or disappears.
    invalidate();
    Panel::focusChanged(focusedControl);
}

} // namespace orvo::skin
