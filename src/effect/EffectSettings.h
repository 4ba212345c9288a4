#pragma once

#include "platform/Geometry.h"

namespace orvo::effect {

// The settings pages' values the effect is applied from, as the controls hold them.
struct EffectSettings {
    Rect RegionRect;           // from the region geometry
    Rect MirrorSourceRect;     // from the region geometry
    bool Mirror = false;       // skCheckBox_Mirror
    bool ReflectIcons = false; // skCheckBox_Icon

    bool MouseMove = false;    // skCheckBox_MouseMove
    bool MouseLeft = false;    // skCheckBox_MouseLeft
    bool MouseRight = false;   // skCheckBox_MouseRight
    int MouseMovePosition = 0; // track bar positions 0..100; strength = position x 20
    int MouseLeftPosition = 0;
    int MouseRightPosition = 0;

    bool AutoRipple = false;      // skCheckBox_Ripple
    int FrequencyPosition = 0;    // 0..100
    int AmplitudePosition = 0;    // 0..100
    int PerspectivePosition = 50; // 0..100
    int SpeedPosition = 0;        // 0..100
    int Direction = -1;           // skRadioGroup_Direction item, -1 none

    int RefreshPosition = 1; // 1..100
    int Optimization = 0;    // 0 Auto, 1 Yes, 2 No
};

} // namespace orvo::effect
