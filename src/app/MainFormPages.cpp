/*
 * Reacts to edits on the option pages. It keeps each region edit below its partner, recomputes the
 * region geometry, redraws the preview, and keeps labels and enabled states in step with the check
 * boxes and trackbars. UpdateRegionGeometry is the one place Geometry is computed. It works with
 * or without the effect, using a zero preview offset before the effect exists.
 */
#include "MainForm.h"

#include "effect/ApplySettings.h"
#include "settings/ScreenSaverFilter.h"

namespace orvo {

void TMainForm::UpdateRegionGeometry() {
    RegionInputs in;
    in.left = skSpinEdit_Left->value();
    in.right = skSpinEdit_Right->value();
    in.top = skSpinEdit_Top->value();
    in.bottom = skSpinEdit_Bottom->value();
    in.mirrorTop = skSpinEdit_Top_Mirror->value();
    in.mirrorBottom = skSpinEdit_Bottom_Mirror->value();
    in.mirror = skCheckBox_Mirror->checked();
    in.mirrorPerspective = skTrackBar_Mirror->position();
    in.previewScale = PreviewScale;
    in.previewOrigin = PreviewOrigin;
    in.previewOffsetY = effect_ ? effect_->Desktop.PreviewOffsetY : 0;
    Geometry = computeRegionGeometry(in);
    Label_Mirror->setCaption(formatOneDecimal(Geometry.mirrorStretch));
}

// All six edits are checked, whichever pair the mirror box shows.
bool TMainForm::ValidateRegion() {
    return validateRegion(skSpinEdit_Left->value(), skSpinEdit_Right->value(), skSpinEdit_Top->value(),
                          skSpinEdit_Bottom->value(), skSpinEdit_Top_Mirror->value(),
                          skSpinEdit_Bottom_Mirror->value());
}

void TMainForm::skCheckBox_IconClick(Component*) {
    DrawRegionPreview();
}

void TMainForm::skCheckBox_MirrorClick(Component*) {
    DrawRegionPreview();
    const bool mirror = skCheckBox_Mirror->checked();
    // The mirror box picks which pair of vertical edits is shown; the perspective trackbar is
    // enabled only while the mirror is on.
    skSpinEdit_Top_Mirror->setVisible(mirror);
    skSpinEdit_Bottom_Mirror->setVisible(mirror);
    skSpinEdit_Top->setVisible(!mirror);
    skSpinEdit_Bottom->setVisible(!mirror);
    skTrackBar_Mirror->setEnabled(mirror);
}

void TMainForm::skTrackBar_MirrorChange(Component*) {
    DrawRegionPreview();
}

void TMainForm::skSpinEdit_LeftChange(Component* sender) {
    // While hidden (the first load) the values come in unchecked.
    if (!visible()) return;
    const std::pair<TskSpinEdit*, TskSpinEdit*> pairs[] = {{skSpinEdit_Left, skSpinEdit_Right},
                                                           {skSpinEdit_Top, skSpinEdit_Bottom},
                                                           {skSpinEdit_Top_Mirror, skSpinEdit_Bottom_Mirror}};
    // Each pair keeps the lower edit at least one below the upper. Example: with Right at 400,
    // Left typed as 500 is set to 399; with Left at 399, Right typed as 300 is set to 400.
    // Otherwise an edit past its own limit is pulled back to that limit.
    for (auto [lower, upper] : pairs) {
        if (sender == lower) {
            if (lower->value() > upper->value() - 1)
                lower->setValue(upper->value() - 1);
            else if (lower->value() < lower->minValue())
                lower->setValue(lower->minValue());
        } else if (sender == upper) {
            if (upper->value() < lower->value() + 1)
                upper->setValue(lower->value() + 1);
            else if (upper->value() > upper->maxValue())
                upper->setValue(upper->maxValue());
        }
    }
    // The preview is redrawn after the correction, so it shows the corrected values.
    DrawRegionPreview();
}

void TMainForm::skCheckBox_MouseMoveClick(Component*) {
    skTrackBar_MouseMove->setEnabled(skCheckBox_MouseMove->checked());
    skTrackBar_MouseLeft->setEnabled(skCheckBox_MouseLeft->checked());
    skTrackBar_MouseRight->setEnabled(skCheckBox_MouseRight->checked());
}

void TMainForm::skTrackBar_MouseLeftChange(Component*) {
    Label_MouseMove->setCaption(std::to_string(skTrackBar_MouseMove->position()));
    Label_MouseLeft->setCaption(std::to_string(skTrackBar_MouseLeft->position()));
    Label_MouseRight->setCaption(std::to_string(skTrackBar_MouseRight->position()));
}

void TMainForm::skCheckBox_RippleClick(Component*) {
    const bool on = skCheckBox_Ripple->checked();
    for (TskTrackBar* t :
         {skTrackBar_Frequency, skTrackBar_Amplitude, skTrackBar_Perspective, skTrackBar_Speed})
        t->setEnabled(on);
    skRadioGroup_Direction->setEnabled(on);
}

void TMainForm::skTrackBar_FrequencyChange(Component*) {
    Label_Frequency->setCaption(std::to_string(skTrackBar_Frequency->position()));
    Label_Amplitude->setCaption(std::to_string(skTrackBar_Amplitude->position()));
    Label_Speed->setCaption(std::to_string(skTrackBar_Speed->position()));
    // Perspective is shown as the effect's factor for the position, with one decimal, rather than
    // as the raw position.
    Label_Perspective->setCaption(
        formatOneDecimal(effect::PerspectiveFactor(skTrackBar_Perspective->position())));
}

void TMainForm::skTrackBar_RefreshChange(Component*) {
    Label_Refresh->setCaption(std::to_string(skTrackBar_Refresh->position()));
}

void TMainForm::skRadioButton_AutoClick(Component* sender) {
    // Maps the three buttons to 0, 1 and 2; a sender that is none of them leaves Optimization
    // unchanged.
    if (sender == skRadioButton_Auto)
        Optimization = 0;
    else if (sender == skRadioButton_Yes)
        Optimization = 1;
    else if (sender == skRadioButton_No)
        Optimization = 2;
}

void TMainForm::skCheckBox_RunClick(Component*) {
    // This is written at once, not together with the other options on Run.
    optionFile.writeRun(skCheckBox_Run->checked());
}

void TMainForm::AppMessageFilter(Message& message, bool& handled) {
    // This only ever sets handled; a message the filter lets through keeps whatever value handled
    // already had.
    if (swallowScreenSaver(message, skCheckBox_ScreenSave->checked())) handled = true;
}

} // namespace orvo
