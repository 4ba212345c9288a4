#pragma once

#include "EffectBuffer.h"
#include "FrameBuffers.h"
#include "LineRenderRows.h"
#include "PendingDrop.h"
#include "ShownFrame.h"
#include "SnapshotBuffers.h"
#include "framework/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/Port.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace orvo {
class Timer;
}

namespace orvo::effect {

class EffectHost;
struct EffectContext;

using StepRoutine = void (*)(EffectContext&);

// Where frames are painted: the desktop's icon view, or the whole screen (window 0) where there is none.
struct DesktopSurface {
    bool Bound = false;
    WindowHandle Window = 0;
};

// The desktop's wallpaper values as last seen, to notice a change.
struct WallpaperState {
    bool KeyOpen = false;
    std::string WallpaperPath;
    std::string ConvertedWallpaperPath;
};

// The effect's whole state: surfaces, engine buffers, applied settings, the pending drop, the step pair
// and the title preview's own buffers. Owned by the main window; shared with the render thread, which
// reads the applied settings and works in the buffers, while the main thread touches only the drop, the
// frame it shows and the snapshot hand-over, and prepares, clears or frees only while no thread runs.
struct EffectContext {
    explicit EffectContext(EffectHost* host = nullptr);
    EffectContext(const EffectContext&) = delete;
    EffectContext& operator=(const EffectContext&) = delete;
    ~EffectContext(); // ends a render thread still running

    EffectHost* Host;

    DesktopSurface DesktopCanvas;
    SnapshotBuffers Snapshot;
    FrameBuffers Frame;
    Bitmap PreviewWithIcons{0, 0, 24};
    Bitmap PreviewWithoutIcons{0, 0, 24};
    Bitmap TitleBitmap{0, 0, 24};
    Rect PreparedRegion;
    Rect EffectRegion;
    Rect CapturedSourceRect;
    EffectBuffer<int16_t> WaveCurrent, WavePrevious;
    EffectBuffer<int16_t> CellMapA, CellMapB;
    EffectBuffer<int16_t> PixelMapA, PixelMapB;
    EffectBuffer<int16_t> ColumnLineA, ColumnLineB;
    EffectBuffer<int16_t> RowLineA, RowLineB;
    int16_t* AutoLineA = nullptr;
    int16_t* AutoLineB = nullptr;
    int16_t* AutoRenderLine = nullptr;
    int16_t* MixedColumnLine = nullptr; // the lines the mixed steps pass
    int16_t* MixedRowLine = nullptr;
    int32_t GridWidth = 0, GridHeight = 0;
    int32_t FrameWidth = 0, FrameHeight = 0;
    int32_t AutoLineLength = 0;
    EffectBuffer<int32_t> WideMapA, WideMapB;
    const uint8_t* SourcePixels = nullptr;
    EffectBuffer<uint8_t> TitleSource;
    int32_t CellSize = 8;
    std::thread RenderThread;
    EffectBuffer<int16_t> TitleWaveCurrent, TitleWavePrevious;
    EffectBuffer<int16_t> TitleCellMapA, TitleCellMapB;
    EffectBuffer<int16_t> TitlePixelMapA, TitlePixelMapB;
    EffectBuffer<int32_t> TitleWideMapA, TitleWideMapB;
    int32_t TitleGridWidth = 0, TitleGridHeight = 0;
    int32_t TitleWidth = 0, TitleHeight = 0;
    int32_t TitlePixelMode = 0;  // the pixel mode the title's per-pixel buffers were made for
    Timer* TitleTimer = nullptr; // the banner's timer, paused while its water is still
    PendingDrop Drop;            // DropX, DropY, DropStrength and DropPending as one unit
    int32_t PixelMode = 0;
    int32_t PreviewOffsetY = 0;
    std::atomic<bool> Running{false};
    bool StepToggle = false;
    bool AppliedMirror = false, AppliedIcons = false;
    bool MouseMoveOn = false, MouseLeftOn = false, MouseRightOn = false;
    bool MouseEffectsOn = false;
    int32_t MouseMoveStrength = 0, MouseLeftStrength = 0, MouseRightStrength = 0;
    bool AutoRippleOn = false;
    int32_t AutoFrequency = 1;
    int32_t AutoAmplitude = 0;
    int32_t AutoSpeed = 0;
    int32_t AutoDirection = -1;
    double AutoPerspective = 1.0;
    int32_t AutoPhase = 0;
    int32_t StepDelay = 0;
    uint8_t* TargetPixels = nullptr;
    StepRoutine RenderStep = nullptr, WaveStep = nullptr;

    // Beside the record proper.
    bool Prepared = false;                // the buffers match PreparedRegion (the last preparation succeeded)
    int32_t Optimization = 0;             // 0 Auto, 1 Yes, 2 No, as applied
    WindowHandle MainWindow = 0;          // where the render thread posts, fixed while it runs
    std::atomic<bool> FramePosted{false}; // a frame message waits in the main window's queue
    uint64_t PostedGeneration = 0;        // render thread's: the render last announced
    LineRenderRows AutoRendered;          // render thread's
    uint64_t ShownGeneration = 0;         // main thread's: the render last put on the desktop
    std::chrono::steady_clock::time_point LastBlit{}; // main thread's
    ShownFrame Shown;                                 // main thread's
    std::vector<WindowHandle> HiddenWindows;
    WallpaperState Wallpaper;
};

// Frees every buffer and surface; only after the effect has stopped (the main window's teardown).
void ReleaseEffect(EffectContext& c);

} // namespace orvo::effect
