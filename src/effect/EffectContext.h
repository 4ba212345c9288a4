#pragma once

#include "DesktopLayers.h"
#include "EffectBuffer.h"
#include "FrameBuffers.h"
#include "LineRenderRows.h"
#include "PauseGate.h"
#include "PendingDrop.h"
#include "RenderFailure.h"
#include "ShownFrame.h"
#include "SnapshotBuffers.h"
#include "engine/water_surface.h"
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

// The effect's state, split by who may touch it. The main thread owns everything while no render thread
// exists; while one runs, the render thread sees only a RenderThreadContext: the plan read-only, its
// own state, and the hand-offs, each of which is safe to share on its own.
namespace orvo::effect {

class EffectHost;
struct RenderThreadContext;

using StepRoutine = void (*)(RenderThreadContext&);

// Which automatic-wave lines the steps fill and read; they point into RenderState::Lines.
struct AutoLineChoice {
    int16_t* FillA = nullptr; // the pair the wave step fills
    int16_t* FillB = nullptr;
    int32_t Length = 0;
    const int16_t* RenderLine = nullptr; // the line the automatic render shifts by
    water::WaveLines Mixed;              // the lines a mixed step passes
};

// What ApplyEffectSettings fixes before the render thread starts: read-only while it runs.
struct EffectPlan {
    bool Prepared = false; // the buffers match PreparedRegion (the last preparation succeeded)
    Rect PreparedRegion;
    Rect EffectRegion;
    int32_t PixelMode = 0;
    int32_t Optimization = 0; // 0 Auto, 1 Yes, 2 No, as applied

    bool MouseMoveOn = false, MouseLeftOn = false, MouseRightOn = false;
    bool MouseEffectsOn = false;
    int32_t MouseMoveStrength = 0, MouseLeftStrength = 0, MouseRightStrength = 0;

    bool AutoRippleOn = false;
    int32_t AutoFrequency = 1;
    int32_t AutoAmplitude = 0;
    int32_t AutoSpeed = 0;
    int32_t AutoDirection = -1;
    double AutoPerspective = 1.0;
    AutoLineChoice AutoLines;

    int32_t CycleDelay = 0; // milliseconds a wave and render cycle takes
    int32_t StepDelay = 0;  // milliseconds each step stands for, from CycleDelay and the pair
    // The display's time for one picture: no cycle is shorter, so no frame is made that cannot be shown.
    std::chrono::microseconds FrameInterval{1'000'000 / 60};
    StepRoutine WaveStep = nullptr, RenderStep = nullptr;
    WindowHandle MainWindow = 0; // where the render thread posts
};

// The automatic wave's column and row lines, two of each.
struct WaveLineBuffers {
    EffectBuffer<int16_t> ColumnA, ColumnB;
    EffectBuffer<int16_t> RowA, RowB;
};

// The render thread's own while it runs; the main thread makes, clears and frees it only in between.
struct RenderState {
    water::WaterSurface Water;
    WaveLineBuffers Lines;
    int32_t AutoPhase = 0;
    std::chrono::microseconds AutoStepCarry{0}; // the part of a step the automatic cycles have run ahead
    bool StepToggle = false;
    const uint8_t* SourcePixels = nullptr; // the snapshot the renders read
    uint64_t PostedGeneration = 0;         // the render last announced
    LineRenderRows AutoRendered;
};

// What both threads touch while the render thread runs; each piece guards itself.
struct EffectHandoffs {
    PendingDrop Drop;         // main posts, render takes
    SnapshotBuffers Snapshot; // main captures, render takes the new picture between steps
    FrameBuffers Frame;       // render writes, main shows
    std::atomic<bool> Running{false};
    std::atomic<bool> FramePosted{false}; // a frame message waits in the main window's queue
    RenderFailure Failure;                // render sets it as it stops on an error, main reports it
    PauseGate Pause;                      // main holds it while nobody sees the water, render waits
};

// Where frames are painted: the shell's layers as last found and the window chosen among them.
struct DesktopSurfaceState {
    bool Found = false;
    uint64_t FoundAt = 0; // tick count
    DesktopLayers Layers;
    PaintSurface Paint;
    WindowHandle AskedForLayer = 0; // the desktop window last asked for a wallpaper layer
};

// The desktop's wallpaper values as last seen, to notice a change.
struct WallpaperState {
    bool KeyOpen = false;
    std::string WallpaperPath;
    std::string ConvertedWallpaperPath;
};

// Why nobody can see the water now; any one holds the render thread.
struct UnseenReasons {
    bool Covered = false;     // shown windows cover the whole region
    bool FullScreen = false;  // a full-screen program or a presentation is in front
    bool SessionAway = false; // locked or disconnected
    bool DisplayOff = false;
};

// The main thread's own: the desktop it captures and paints on.
struct DesktopState {
    DesktopSurfaceState Surface;
    Bitmap PreviewWithIcons{0, 0, 24};
    Bitmap PreviewWithoutIcons{0, 0, 24};
    Rect PreviewArea; // the desktop the previews show, in screen pixels
    int32_t PreviewOffsetY = 0;
    bool AppliedMirror = false, AppliedIcons = false; // what the snapshot shows
    Rect CapturedSourceRect;
    uint64_t ShownGeneration = 0; // the render last put on the desktop
    ShownFrame Shown;
    std::vector<WindowHandle> HiddenWindows;
    WallpaperState Wallpaper;
    UnseenReasons Unseen;
};

// The title banner's sample of the effect: the main thread's own.
struct TitlePreviewState {
    Bitmap Picture{0, 0, 24};     // what the banner shows
    EffectBuffer<uint8_t> Source; // the untouched picture, in the bitmap's row layout
    water::WaterSurface Water;    // for the pixel mode it was made for
    Timer* RippleTimer = nullptr; // paused while its water is still
};

// Owned by the main window.
struct EffectContext {
    explicit EffectContext(EffectHost* host = nullptr);
    EffectContext(const EffectContext&) = delete;
    EffectContext& operator=(const EffectContext&) = delete;
    ~EffectContext(); // ends a render thread still running

    EffectHost* Host;
    EffectPlan Plan;
    RenderState Render;
    EffectHandoffs Shared;
    DesktopState Desktop;
    TitlePreviewState Title;
    std::thread RenderThread;
};

// All the render thread may reach.
struct RenderThreadContext {
    const EffectPlan& Plan;
    RenderState& Own;
    EffectHandoffs& Shared;
};

// Frees every buffer and surface; only after the effect has stopped (the main window's teardown).
void ReleaseEffect(EffectContext& c);

} // namespace orvo::effect
