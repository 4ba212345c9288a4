/*
 * Loads and saves the page controls through option adapters, and keeps the region edits' ranges
 * wide enough for the stored region. The adapters are made once, on the first load or save, and
 * then reused. Loading first opens the edits' ranges wide, then loads, then narrows the ranges to
 * the desktop plus any region that no monitor shows.
 */
#include "MainForm.h"

#include "OptionAdapters.h"
#include "framework/Application.h"
#include "settings/RegionPlacement.h"

#include <algorithm>

namespace orvo {

// Wraps each page control in an adapter owned by the returned object and puts the adapter pointers
// into its controls table. The pointers stay valid while that object lives, since each adapter
// sits in its own unique_ptr. The label refresher captures the form by reference, so the adapters
// must not outlive the form.
static std::unique_ptr<OptionControlAdapters> makeAdapters(TMainForm& f) {
    auto a = std::make_unique<OptionControlAdapters>();
    OptionControls& c = a->controls;
    c.left = a->value<SpinValue>(f.skSpinEdit_Left);
    c.right = a->value<SpinValue>(f.skSpinEdit_Right);
    c.top = a->value<SpinValue>(f.skSpinEdit_Top);
    c.bottom = a->value<SpinValue>(f.skSpinEdit_Bottom);
    c.mirrorTop = a->value<SpinValue>(f.skSpinEdit_Top_Mirror);
    c.mirrorBottom = a->value<SpinValue>(f.skSpinEdit_Bottom_Mirror);
    c.icon = a->check(f.skCheckBox_Icon);
    c.mirror = a->check(f.skCheckBox_Mirror);
    c.mirrorPerspective = a->value<TrackValue>(f.skTrackBar_Mirror);
    c.mouseMove = a->check(f.skCheckBox_MouseMove);
    c.moveStrength = a->value<TrackValue>(f.skTrackBar_MouseMove);
    c.mouseLeft = a->check(f.skCheckBox_MouseLeft);
    c.leftStrength = a->value<TrackValue>(f.skTrackBar_MouseLeft);
    c.mouseRight = a->check(f.skCheckBox_MouseRight);
    c.rightStrength = a->value<TrackValue>(f.skTrackBar_MouseRight);
    c.moveLabel = a->text(f.Label_MouseMove);
    c.leftLabel = a->text(f.Label_MouseLeft);
    c.rightLabel = a->text(f.Label_MouseRight);
    c.ripple = a->check(f.skCheckBox_Ripple);
    c.frequency = a->value<TrackValue>(f.skTrackBar_Frequency);
    c.amplitude = a->value<TrackValue>(f.skTrackBar_Amplitude);
    c.ripplePerspective = a->value<TrackValue>(f.skTrackBar_Perspective);
    c.speed = a->value<TrackValue>(f.skTrackBar_Speed);
    c.direction = a->value<ItemIndexValue>(f.skRadioGroup_Direction);
    c.run = a->check(f.skCheckBox_Run);
    c.screenSaver = a->check(f.skCheckBox_ScreenSave);
    c.optimizationAuto = a->check(f.skRadioButton_Auto);
    c.optimizationYes = a->check(f.skRadioButton_Yes);
    c.optimizationNo = a->check(f.skRadioButton_No);
    c.refresh = a->value<TrackValue>(f.skTrackBar_Refresh);
    c.refreshLabel = a->text(f.Label_Refresh);
    // Loading and saving reach the optimization choice through this pointer to the form's field.
    c.optimization = &f.Optimization;
    c.refreshRippleLabels = [&f] { f.skTrackBar_FrequencyChange(&f); };
    return a;
}

void TMainForm::LoadOptions() {
    if (!optionControls_) optionControls_ = makeAdapters(*this);
    // The stored edges come in whole: a region on a monitor that is not there now stays as the user set it.
    giveRegionEditsTheirRanges({-kFarthestEdge, -kFarthestEdge, kFarthestEdge, kFarthestEdge});
    // The callback hands back the primary screen's width and height through its reference
    // parameters.
    optionFile.load(optionControls_->controls, [](int& w, int& h) {
        w = port().screenWidth();
        h = port().screenHeight();
    });
    keepRegionEditsInRange();
}

void TMainForm::SaveOptions() {
    if (!optionControls_) optionControls_ = makeAdapters(*this);
    optionFile.save(optionControls_->controls);
}

// The left and right edits take the horizontal limits and the four vertical edits take the
// vertical ones; all six step by 10.
void TMainForm::giveRegionEditsTheirRanges(const Rect& desktop) {
    for (TskSpinEdit* e : {skSpinEdit_Left, skSpinEdit_Right}) {
        e->setMinValue(desktop.left);
        e->setMaxValue(desktop.right);
    }
    for (TskSpinEdit* e :
         {skSpinEdit_Top, skSpinEdit_Bottom, skSpinEdit_Top_Mirror, skSpinEdit_Bottom_Mirror}) {
        e->setMinValue(desktop.top);
        e->setMaxValue(desktop.bottom);
    }
    for (TskSpinEdit* e : {skSpinEdit_Left, skSpinEdit_Right, skSpinEdit_Top, skSpinEdit_Bottom,
                           skSpinEdit_Top_Mirror, skSpinEdit_Bottom_Mirror})
        e->setIncrement(10);
}

void TMainForm::keepRegionEditsInRange() {
    // Any monitor's pixels, those left of or above the primary one included.
    Rect range = port().desktopRect();
    const bool mirror = skCheckBox_Mirror->checked();
    const Rect region{skSpinEdit_Left->value(), (mirror ? skSpinEdit_Top_Mirror : skSpinEdit_Top)->value(),
                      skSpinEdit_Right->value(),
                      (mirror ? skSpinEdit_Bottom_Mirror : skSpinEdit_Bottom)->value()};
    // A region no monitor shows keeps its edges, for when its monitor is back; the run moves it meanwhile.
    if (regionShiftOntoMonitors(region, monitorBounds()) != Point{}) {
        const auto [top, bottom] =
            std::minmax({skSpinEdit_Top->value(), skSpinEdit_Bottom->value(), skSpinEdit_Top_Mirror->value(),
                         skSpinEdit_Bottom_Mirror->value()});
        // Example: with a desktop from 0,0 to 1920,1080 and a region from 2000 to 2400 that no
        // monitor shows, the range grows to a right edge of 2400. Top and bottom take the extremes
        // of all four vertical edits, whichever pair is shown.
        range = range.united(
            {std::min(region.left, region.right), top, std::max(region.left, region.right), bottom});
    }
    giveRegionEditsTheirRanges(range);
    // Only an edit whose value lies outside its new limits is written again, through its own
    // setValue.
    for (TskSpinEdit* e : {skSpinEdit_Left, skSpinEdit_Right, skSpinEdit_Top, skSpinEdit_Bottom,
                           skSpinEdit_Top_Mirror, skSpinEdit_Bottom_Mirror})
        if (e->value() < e->minValue() || e->value() > e->maxValue()) e->setValue(e->value());
}

} // namespace orvo
