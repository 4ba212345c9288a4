// Span kernels: where each target pixel of a run takes its colour from, then the copy. The vector kernels
// compute exactly the scalar offsets; saturating adds are exact because any sum that saturates lies
// beyond the frame edge it is clamped to anyway.
#include "span.h"

namespace orvo::engine {

void spanScalar(const RowJob& j, int32_t x0, int32_t x1, bool mouse) {
    int32_t offsets[16];
    int16_t light[16];
    for (int32_t x = x0; x < x1; x += 16) {
        const int n = x1 - x < 16 ? x1 - x : 16;
        int32_t highest = 0;
        for (int i = 0; i < n; ++i) {
            const uint32_t p = mouse ? j.shifts[x + i - j.shiftsFrom] : 0;
            const int sx = clampInt(x + i + shiftX(p) + (j.columns ? j.columns[x + i] : 0), 0, j.width - 1);
            const int sy = clampInt(j.row + shiftY(p) + j.rowShift, 0, j.height - 1);
            offsets[i] = sy * j.stride + sx * 3;
            highest = offsets[i] > highest ? offsets[i] : highest;
            light[i] = (int16_t)pixelLight(
                shiftLight(p) + (j.columns ? columnLight(j.columns, x + i, j.width) : 0) + j.rowLight);
        }
        copyPixels(j.out + x * 3, j.source, offsets, n, x + n == x1, highest <= j.readLimit);
        lightPixels(j.out + x * 3, light, n);
    }
}

FilledSpanKernel filledSpanKernel(Level lv, int32_t stride) {
#if defined(__i386__) || defined(__x86_64__)
    if (stride <= 32767 && lv >= kAvx512) return spanFilledAvx512;
    if (stride <= 32767 && lv >= kAvx2) return spanFilledAvx2;
    if (stride <= 32767 && lv >= kSse41) return spanFilledSse41;
#endif
    (void)lv;
    (void)stride;
    return nullptr;
}

SpanKernel spanKernel(Level lv, int32_t stride) {
#if defined(__i386__) || defined(__x86_64__)
    if (stride <= 32767 && lv >= kAvx512) return spanAvx512;
    if (stride <= 32767 && lv >= kAvx2) return spanAvx2;
    if (stride <= 32767 && lv >= kSse41) return spanSse41;
    if (stride <= 32767 && lv >= kSse2) return spanSse2;
#endif
    (void)lv;
    (void)stride;
    return spanScalar;
}

} // namespace orvo::engine
