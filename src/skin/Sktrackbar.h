#pragma once

#include "ImagePanel.h"
#include "Skthemefile.h"
#include "ThemedControl.h"
#include "framework/Timer.h"

#include <memory>

namespace orvo::skin {

enum class TskProgressBarOrientation { skHorizontal, skVertical };

// A slider over a stretched bar picture. Position in [Min, Max] maps to the slider's pixel offset and back;
// the slider can be dragged, a press on the bar pages toward the pointer (repeating every 100 ms while
// held), keys step it, and every effective change of Position is reported once through OnChange.
class TskTrackBar : public ThemedControl<Panel> {
public:
    explicit TskTrackBar(Component* owner);
    ~TskTrackBar() override;
    const char* className() const override { return "TskTrackBar"; }

    int min() const { return min_; }
    void setMin(int v);
    int max() const { return max_; }
    void setMax(int v);
    int position() const { return position_; }
    void setPosition(int v);
    int pageSize() const { return pageSize_; }
    void setPageSize(int v);
    int lineSize() const { return lineSize_; }
    void setLineSize(int v);
    int frequency() const { return frequency_; }
    void setFrequency(int v);
    TskProgressBarOrientation orientation() const { return orientation_; }
    void setOrientation(TskProgressBarOrientation v);
    bool showTick() const { return showTick_; }
    void setShowTick(bool v);
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);

    const Bitmap& barImage() const { return barImage_; }
    void setBarImage(const Bitmap& picture);
    const Bitmap& sliderImage() const { return slider_->picture(); }
    virtual void setSliderImage(const Bitmap& picture);
    // The bar stretched to the control's length, in its final orientation.
    const Bitmap& barCache() const { return barCache_; }
    TskImagePanel* slider() const { return slider_; }
    // Position minus the previously reported one, at the latest report.
    int lastChange() const { return lastChange_; }
    bool dragging() const { return dragging_; }
    bool paging() const { return pageTimer_ != nullptr; }

    // The slider's top-left corner for the current Position.
    Point getSliderPosFromPosition() const;
    // The value under a pointer taken as the slider's centre; not clamped.
    int getPositionFromFromSliderPos(int x, int y) const;

    void paint(Canvas& canvas) override;
    void mouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void mouseMove(ShiftState shift, int x, int y) override;
    void mouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void keyDown(int& key, ShiftState shift) override;
    bool wantsKey(int key) const override;
    void focusChanged(WinControl* focusedControl) override;

    NotifyEvent onChange;

protected:
    virtual void updatePicture();
    virtual bool customPicture() const { return customPicture_; }
    virtual bool sliderTransparent() const { return orientation_ == TskProgressBarOrientation::skHorizontal; }

    void resized() override;
    void applyUIStyle() override;

    bool customPicture_ = false;

private:
    void updateControl();
    void setSize();
    void updateSlider();
    void rebuildBarCache();
    void page(int x, int y, int step);
    void pageTick();
    void paintTicks(Canvas& canvas);
    void sliderMouseDown(MouseButton button, ShiftState shift, int x, int y);
    void sliderMouseUp(MouseButton button, ShiftState shift, int x, int y);

    Bitmap barImage_{0, 0, 24};
    std::unique_ptr<Timer> pageTimer_;
    TskImagePanel* slider_ = nullptr;
    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    int lastReported_ = 0;
    TskProgressBarOrientation orientation_ = TskProgressBarOrientation::skHorizontal;
    bool showTick_ = true;
    bool transparent_ = false;
    int lastChange_ = 0;
    bool dragging_ = false;
    int frequency_ = 1;
    int pageSize_ = 2;
    int lineSize_ = 1;
    Bitmap barCache_{0, 0, 24};
    bool updating_ = false;
};

// The track bar of the toolkit's scroll bar: its owner supplies the pictures and may hide the slider.
class TskScrollTrackBar : public TskTrackBar {
public:
    explicit TskScrollTrackBar(Component* owner)
        : TskTrackBar(owner) {
        customPicture_ = true;
    }
    const char* className() const override { return "TskScrollTrackBar"; }

protected:
    bool customPicture() const override { return true; }
    bool sliderTransparent() const override { return false; }
};

} // namespace orvo::skin
