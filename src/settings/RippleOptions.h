#pragma once

namespace orvo {

// The user's settings as stored in "Option.ini". The page controls hold them while the program runs;
// this record is their value form (defaults, tests, the effect's applied copy).
struct RippleOptions {
    // Screen
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int mirrorTop = 0;
    int mirrorBottom = 0;
    bool reflectIcon = true;
    bool mirror = true;
    int mirrorPerspective = 50;
    // Mouse
    bool mouseMove = false;
    int moveStrength = 20;
    bool mouseLeft = false;
    int leftStrength = 100;
    bool mouseRight = false;
    int rightStrength = 0;
    // Duzada
    bool autoRipple = true;
    int frequency = 20;
    int amplitude = 20;
    int ripplePerspective = 50;
    int speed = 4;
    int direction = 0;
    // System
    bool runAtStartup = false;
    bool disableScreenSaver = false;
    int optimization = 0;
    int refresh = 20;

    static RippleOptions defaults(int screenWidth, int screenHeight);
};

// Section and key names as the file spells them ("MouseRiht" included).
namespace optionkeys {
inline constexpr const char* Screen = "Screen";
inline constexpr const char* Mouse = "Mouse";
inline constexpr const char* Duzada = "Duzada";
inline constexpr const char* System = "System";

inline constexpr const char* Left = "Left";
inline constexpr const char* Right = "Right";
inline constexpr const char* Top = "Top";
inline constexpr const char* Bottom = "Bottom";
inline constexpr const char* MirrorTop = "Mirror Top";
inline constexpr const char* MirrorBottom = "Mirror Bottom";
inline constexpr const char* Icon = "Icon";
inline constexpr const char* Mirror = "Mirror";
inline constexpr const char* Perspective = "Perspective";
inline constexpr const char* MouseMove = "MouseMove";
inline constexpr const char* MoveStrength = "MoveStrength";
inline constexpr const char* MouseLeft = "MouseLeft";
inline constexpr const char* LeftStrength = "LeftStrength";
inline constexpr const char* MouseRight = "MouseRiht";
inline constexpr const char* RightStrength = "RightStrength";
inline constexpr const char* Enabled = "Enabled";
inline constexpr const char* Frequency = "Frequency";
inline constexpr const char* Amplitude = "Amplitude";
inline constexpr const char* Speed = "Speed";
inline constexpr const char* Direction = "Direction";
inline constexpr const char* Run = "Run";
inline constexpr const char* ScreenSaver = "ScreenSaver";
inline constexpr const char* Optimization = "Optimization";
inline constexpr const char* Refresh = "Refresh";
} // namespace optionkeys

inline constexpr const char* kOptionFileName = "Option.ini";

} // namespace orvo
