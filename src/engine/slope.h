// The slope transfer (height difference -> quarter-pixel shift) and the vector kernels of Fun3.
#ifndef ORVO_ENGINE_SLOPE_H
#define ORVO_ENGINE_SLOPE_H

#include "engine_internal.h"

namespace orvo::engine {

// Height difference across two cells -> quarter pixels. Below the dead band a corner is at most a quarter
// pixel, which interpolates to under half a pixel and so moves nothing: such water counts as still.
// The knee keeps gentle water lively while strong desktop drops only bend the picture.
constexpr int32_t kDeadBand = 64;
constexpr int32_t kKnee = 1024;
// The steepest water shifts a corner 32 pixels; bilinear blocks then move neighbouring pixels at most 8
// apart, so even saturated waves bend the picture instead of tearing it.
constexpr int32_t kSlopeCap = 128;

inline int16_t slopeToQuarter(int32_t dh) {
    const int32_t a = dh < 0 ? -dh : dh;
    if (a < kDeadBand) return 0;
    int32_t q = a <= kKnee ? a / 32 : kKnee / 32 + (a - kKnee) / 256;
    if (q > kSlopeCap) q = kSlopeCap;
    return (int16_t)(dh < 0 ? -q : q);
}

// Grid points x0 .. x1-1 of one row (x0 >= 1, x1 at most the row's last point): new slopes in a, and in b
// with the refill bit where a slope changed; ORs the slopes into any. Returns where the caller goes on.
int32_t slopeInteriorSse2(int16_t* a, int16_t* b, const int16_t* below, const int16_t* row,
                          const int16_t* above, int32_t x0, int32_t x1, int16_t& any);
int32_t slopeInteriorAvx2(int16_t* a, int16_t* b, const int16_t* below, const int16_t* row,
                          const int16_t* above, int32_t x0, int32_t x1, int16_t& any);
// Still counters and refill bits of blocks x0 .. x1-1 of a block row; returns where the caller goes on.
int32_t countInteriorSse2(int16_t* b, const int16_t* a, const int16_t* aTop, const int16_t* bTop, int32_t x0,
                          int32_t x1);
int32_t countInteriorAvx2(int16_t* b, const int16_t* a, const int16_t* aTop, const int16_t* bTop, int32_t x0,
                          int32_t x1);

} // namespace orvo::engine

#endif
