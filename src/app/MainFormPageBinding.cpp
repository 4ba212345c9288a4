/*
 * Binds the controls of the four option pages to the form's fields by the names the description
 * uses, and publishes their event handlers. It runs from bindComponents after the window-level
 * fields are bound. Several handlers are published once under one control's name but read the
 * state of sibling controls or compare the sender, so the description can point other controls at
 * the same name.
 */
#include "MainForm.h"

namespace orvo {

void TMainForm::bindPageComponents() {
    bindField("Image_Screen", Image_Screen);
    // These are the six region edits; skSpinEdit_LeftChange tells them apart by comparing the
    // sender, so all six can share that handler.
    bindField("skSpinEdit_Left", skSpinEdit_Left);
    bindField("skSpinEdit_Right", skSpinEdit_Right);
    bindField("skSpinEdit_Top", skSpinEdit_Top);
    bindField("skSpinEdit_Bottom", skSpinEdit_Bottom);
    bindField("skSpinEdit_Top_Mirror", skSpinEdit_Top_Mirror);
    bindField("skSpinEdit_Bottom_Mirror", skSpinEdit_Bottom_Mirror);
    bindField("skCheckBox_Icon", skCheckBox_Icon);
    bindField("skCheckBox_Mirror", skCheckBox_Mirror);
    bindField("Label_Mirror", Label_Mirror);
    bindField("skTrackBar_Mirror", skTrackBar_Mirror);
    bindField("skCheckBox_MouseMove", skCheckBox_MouseMove);
    bindField("skCheckBox_MouseLeft", skCheckBox_MouseLeft);
    bindField("skCheckBox_MouseRight", skCheckBox_MouseRight);
    bindField("skTrackBar_MouseMove", skTrackBar_MouseMove);
    bindField("skTrackBar_MouseLeft", skTrackBar_MouseLeft);
    bindField("skTrackBar_MouseRight", skTrackBar_MouseRight);
    bindField("Label_MouseMove", Label_MouseMove);
    bindField("Label_MouseLeft", Label_MouseLeft);
    bindField("Label_MouseRight", Label_MouseRight);
    bindField("skCheckBox_Ripple", skCheckBox_Ripple);
    bindField("skTrackBar_Frequency", skTrackBar_Frequency);
    bindField("skTrackBar_Amplitude", skTrackBar_Amplitude);
    bindField("skTrackBar_Perspective", skTrackBar_Perspective);
    bindField("skTrackBar_Speed", skTrackBar_Speed);
    bindField("Label_Frequency", Label_Frequency);
    bindField("Label_Amplitude", Label_Amplitude);
    bindField("Label_Perspective", Label_Perspective);
    bindField("Label_Speed", Label_Speed);
    bindField("skRadioGroup_Direction", skRadioGroup_Direction);
    bindField("skCheckBox_Run", skCheckBox_Run);
    bindField("skCheckBox_ScreenSave", skCheckBox_ScreenSave);
    bindField("skRadioButton_Auto", skRadioButton_Auto);
    bindField("skRadioButton_Yes", skRadioButton_Yes);
    bindField("skRadioButton_No", skRadioButton_No);
    bindField("skTrackBar_Refresh", skTrackBar_Refresh);
    bindField("Label_Refresh", Label_Refresh);

    publishNotify("skCheckBox_IconClick", &TMainForm::skCheckBox_IconClick);
    publishNotify("skCheckBox_MirrorClick", &TMainForm::skCheckBox_MirrorClick);
    publishNotify("skTrackBar_MirrorChange", &TMainForm::skTrackBar_MirrorChange);
    publishNotify("skSpinEdit_LeftChange", &TMainForm::skSpinEdit_LeftChange);
    // This refreshes the enabled state of all three mouse trackbars at once, so any of the three
    // boxes can use it.
    publishNotify("skCheckBox_MouseMoveClick", &TMainForm::skCheckBox_MouseMoveClick);
    // Likewise, this rewrites all three mouse labels from their trackbars.
    publishNotify("skTrackBar_MouseLeftChange", &TMainForm::skTrackBar_MouseLeftChange);
    publishNotify("skCheckBox_RippleClick", &TMainForm::skCheckBox_RippleClick);
    // Also called after loading, through the adapters' label refresher.
    publishNotify("skTrackBar_FrequencyChange", &TMainForm::skTrackBar_FrequencyChange);
    publishNotify("skTrackBar_RefreshChange", &TMainForm::skTrackBar_RefreshChange);
    // Tells the three optimization buttons apart by their sender.
    publishNotify("skRadioButton_AutoClick", &TMainForm::skRadioButton_AutoClick);
    publishNotify("skCheckBox_RunClick", &TMainForm::skCheckBox_RunClick);
}

} // namespace orvo
