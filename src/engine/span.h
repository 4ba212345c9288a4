// One row's contiguous run of target pixels and the kernels that fill it from the displaced source.
#ifndef ORVO_ENGINE_SPAN_H
#define ORVO_ENGINE_SPAN_H

#include "engine_internal.h"

#include <cstring>

namespace orvo::engine {

struct RowJob {
    const uint8_t* source;  // frame base
    uint8_t* out;           // target row
    const uint16_t* shifts; // this row's mouse shifts, or null
    const int16_t* columns; // column line, or null
    int32_t row, rowShift;
    int32_t width, height, stride;
    int32_t readLimit; // highest source offset where 4 bytes can be read
};

// Pixels x0 .. x1-1 of the row; mouse false means zero mouse shift. The byte after x1's last pixel is
// never written, so neighbouring blocks the render leaves alone stay as they are.
using SpanKernel = void (*)(const RowJob& job, int32_t x0, int32_t x1, bool mouse);
void spanScalar(const RowJob& job, int32_t x0, int32_t x1, bool mouse);
void spanSse2(const RowJob& job, int32_t x0, int32_t x1, bool mouse);
void spanAvx2(const RowJob& job, int32_t x0, int32_t x1, bool mouse);
// The fastest kernel of this level that handles the frame (vector kernels need stride <= 32767).
SpanKernel spanKernel(Level lv, int32_t stride);

// Copies n pixels whose source offsets are known. Pixels are moved as 4 bytes where the spare byte lands
// on the next pixel, written right after; the run's last pixel is written as 3.
inline void copyPixels(uint8_t* out, const uint8_t* base, const int32_t* offsets, int n, bool endsRun,
                       bool wideReads) {
    const int m = endsRun ? n - 1 : n;
    if (wideReads) {
        for (int i = 0; i < m; ++i) {
            uint32_t v;
            std::memcpy(&v, base + offsets[i], 4);
            std::memcpy(out + i * 3, &v, 4);
        }
    } else {
        for (int i = 0; i < m; ++i) {
            const uint8_t* in = base + offsets[i];
            uint16_t lo;
            std::memcpy(&lo, in, 2);
            const uint32_t v = lo | ((uint32_t)in[2] << 16);
            std::memcpy(out + i * 3, &v, 4);
        }
    }
    if (endsRun) copyPixel(out + m * 3, base + offsets[m]);
}

} // namespace orvo::engine

#endif
