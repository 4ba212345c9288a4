/* Shared pieces of the ripple engine: frame geometry, displacement packing, kernel selection.
 *
 * Buffer layouts (all rows bottom-up, like the surfaces):
 *   cell map A  per grid point: horizontal displacement in quarter pixels.
 *   cell map B  per grid point: vertical displacement in quarter pixels * 4 + still counter (0..3)
 *               of the block whose bottom-left corner is that point.
 *   pixel map A per pixel: packed shift (low byte dx, high byte dy, whole pixels).
 *   pixel map B first gridW * blockRows entries: 1 = render the block, 0 = leave it alone.
 *   wide map A  per pixel: packed shift; a block left alone holds kSkipShift in its first entry.
 *   wide map B  per pixel: source byte offset relative to the pixel's own (so zero is identity); a
 *               block left alone holds kSkipOffset in its first entry.
 * The maps hold only mapRows() rows, the rows every frame of that grid height has; the rows above
 * repeat the last one.
 */
#ifndef ORVO_ENGINE_INTERNAL_H
#define ORVO_ENGINE_INTERNAL_H

#include <cstdint>

namespace orvo::engine {

constexpr int kCell = 8;
constexpr int kMaxShift = 127;
constexpr int kMaxQuarter = kMaxShift * 4;
// A block stops rendering this many steps after it went still: the last render restores the source.
constexpr int kStill = 3;
constexpr int32_t kSkipShift = INT32_MIN;
constexpr int32_t kSkipOffset = INT32_MIN;

inline int32_t strideOf(int32_t width) {
    return (width * 3 + 3) & ~3;
}
inline int32_t mapRows(int32_t gridH) {
    return gridH > 1 ? (gridH - 1) * kCell : 1;
}
inline int32_t blockRows(int32_t gridH) {
    return gridH > 1 ? gridH - 1 : 1;
}
inline bool gridFits(int32_t gridW, int32_t gridH, int32_t width) {
    return width >= 1 && gridH >= 1 && gridW == width / kCell + 1;
}
inline bool frameFits(int32_t width, int32_t height) {
    return width >= 1 && height >= 1;
}

inline int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

inline uint16_t packShift(int dx, int dy) {
    return (uint16_t)((uint8_t)dx | ((uint8_t)dy << 8));
}
inline int shiftX(uint32_t packed) {
    return (int8_t)(packed & 0xff);
}
inline int shiftY(uint32_t packed) {
    return (int8_t)((packed >> 8) & 0xff);
}

inline int quarterY(int16_t cellB) {
    return cellB >> 2;
}
inline int stillCount(int16_t cellB) {
    return cellB & 3;
}

inline void copyPixel(uint8_t* out, const uint8_t* in) {
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

// Kernel levels; the scalar level defines the results, the others must match it bit for bit.
enum Level { kScalar = 0, kSse2 = 1, kAvx2 = 2 };
Level level();
// Tests pin a level; Fun8 resets it to the best the processor has.
void forceLevel(Level wanted);
Level bestLevel();

// Quarter-pixel shifts at a block's four corners: 0 = bottom-left, 1 = bottom-right, 2 = top-left,
// 3 = top-right.
struct Corners {
    int16_t x[4];
    int16_t y[4];
};

// Writes the bilinear packed shifts of one block (rows x cols pixels, both <= 8) at out.
void fillBlock(Level lv, const Corners& c, int rows, int cols, uint16_t* out, int32_t outStride);
void fillBlockScalar(const Corners& c, int rows, int cols, uint16_t* out, int32_t outStride);
void fillBlockSse2(const Corners& c, int rows, int cols, uint16_t* out, int32_t outStride);

} // namespace orvo::engine

#endif
