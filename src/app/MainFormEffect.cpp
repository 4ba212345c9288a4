/*
 * Links the form's pages to the effect. It collects the controls' values into the settings and
 * state that the effect module takes, and forwards run, timer and title-image mouse events to it.
 * UpdateRegionGeometry must run before Geometry is read, and both ApplyEffectSettings and
 * updateRegionGeometry call it first for that reason.
 */
#include "MainForm.h"

#include "effect/ApplySettings.h"
#include "effect/RegionPreview.h"
#include "effect/RunControl.h"
#include "effect/TitlePreview.h"
#include "framework/Application.h"
#include "settings/RegionPlacement.h"

namespace orvo {

constexpr const char* kInvalidParameters = "There are some invalid parameters!";

// Refreshes Geometry from the edits first, then copies the check boxes and the computed rectangles
// into a snapshot.
effect::ScreenPageState TMainForm::updateRegionGeometry() {
    UpdateRegionGeometry();
    effect::ScreenPageState s;
    s.IconChecked = skCheckBox_Icon->checked();
    s.MirrorChecked = skCheckBox_Mirror->checked();
    s.RegionRect = Geometry.regionRect;
    s.MirrorSourceRect = Geometry.mirrorSourceRect;
    s.PreviewSourceRect = Geometry.previewSourceRect;
    s.PreviewRegionRect = Geometry.previewRegionRect;
    return s;
}

void TMainForm::DrawRegionPreview() {
    // Before the effect exists (while the description loads) there is no picture to draw yet.
    if (effect_)
        effect::DrawRegionPreview(*effect_);
    else
        UpdateRegionGeometry();
}

effect::EffectSettings TMainForm::EffectSettingsFromPages() {
    effect::EffectSettings s;
    // The region and the mirror source get the same shift, so they keep their places relative to
    // each other; a zero shift leaves both as the page gives them.
    const Point shift = regionShiftOntoMonitors(Geometry.regionRect, monitorBounds());
    s.RegionRect = Geometry.regionRect.translated(shift.x, shift.y);
    s.MirrorSourceRect = Geometry.mirrorSourceRect.translated(shift.x, shift.y);
    s.Mirror = skCheckBox_Mirror->checked();
    s.ReflectIcons = skCheckBox_Icon->checked();
    s.MouseMove = skCheckBox_MouseMove->checked();
    s.MouseLeft = skCheckBox_MouseLeft->checked();
    s.MouseRight = skCheckBox_MouseRight->checked();
    s.MouseMovePosition = skTrackBar_MouseMove->position();
    s.MouseLeftPosition = skTrackBar_MouseLeft->position();
    s.MouseRightPosition = skTrackBar_MouseRight->position();
    s.AutoRipple = skCheckBox_Ripple->checked();
    s.FrequencyPosition = skTrackBar_Frequency->position();
    s.AmplitudePosition = skTrackBar_Amplitude->position();
    s.PerspectivePosition = skTrackBar_Perspective->position();
    s.SpeedPosition = skTrackBar_Speed->position();
    s.Direction = skRadioGroup_Direction->itemIndex();
    s.RefreshPosition = skTrackBar_Refresh->position();
    s.Optimization = Optimization;
    return s;
}

void TMainForm::ApplyEffectSettings() {
    // The geometry is what the page shows now.
    UpdateRegionGeometry();
    // EffectSettingsFromPages reads Geometry, so the refresh above has to come first.
    effect::ApplyEffectSettings(*effect_, EffectSettingsFromPages());
}

void TMainForm::skImageButton_RunClick(Component*) {
    if (!ValidateRegion()) {
        port().messageBox(kInvalidParameters, application() ? application()->title : "", BoxIcon::Warning);
        return;
    }
    // Stops the running effect, stores the options, then applies the page and starts again. An
    // invalid region returns before any of this, leaving the effect as it was.
    effect::StopEffect(*effect_, false);
    SaveOptions();
    ApplyEffectSettings();
    effect::StartEffect(*effect_);
}

void TMainForm::Timer_RippleTimer(Component*) {
    // These handlers dereference effect_ without a check, so they rely on it existing when their
    // events come.
    effect::Timer_RippleTimer(*effect_);
}

void TMainForm::Image_TitleMouseDown(Component*, MouseButton button, ShiftState shift, int x, int y) {
    effect::Image_TitleMouseDown(*effect_, button, shift, x, y);
}

void TMainForm::Image_TitleMouseMove(Component*, ShiftState shift, int x, int y) {
    effect::Image_TitleMouseMove(*effect_, shift, x, y);
}

} // namespace orvo
