// Cell maps: the wave's slope at every grid point as a quarter-pixel shift, plus which blocks still move.
#include "engine_internal.h"
#include "roriveder.h"

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace orvo::engine {
namespace {

// Height difference across two cells -> quarter pixels. Below the dead band a corner is at most a quarter
// pixel, which interpolates to under half a pixel and so moves nothing: such water counts as still.
// The knee keeps gentle water lively while strong desktop drops only bend the picture.
constexpr int32_t kDeadBand = 64;
// The steepest water shifts a corner 32 pixels; bilinear blocks then move neighbouring pixels at most 8
// apart, so even saturated waves bend the picture instead of tearing it.
constexpr int32_t kSlopeCap = 128;

inline int16_t slopeToQuarter(int32_t dh) {
    const int32_t a = dh < 0 ? -dh : dh;
    if (a < kDeadBand) return 0;
    int32_t q = a <= 1024 ? a / 32 : 32 + (a - 1024) / 256;
    if (q > kSlopeCap) q = kSlopeCap;
    return (int16_t)(dh < 0 ? -q : q);
}

constexpr int32_t kMaxTrackedRows = 4200;

#if defined(__i386__) || defined(__x86_64__)
// slopeToQuarter on four int32 lanes.
__attribute__((target("sse2"))) inline __m128i quarters(__m128i dh) {
    const __m128i sign = _mm_srai_epi32(dh, 31);
    const __m128i a = _mm_sub_epi32(_mm_xor_si128(dh, sign), sign);
    const __m128i gentle = _mm_srli_epi32(a, 5);
    __m128i steep =
        _mm_add_epi32(_mm_set1_epi32(32), _mm_srli_epi32(_mm_sub_epi32(a, _mm_set1_epi32(1024)), 8));
    const __m128i cap = _mm_set1_epi32(kSlopeCap);
    steep = _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi32(steep, cap), cap),
                         _mm_andnot_si128(_mm_cmpgt_epi32(steep, cap), steep));
    const __m128i isSteep = _mm_cmpgt_epi32(a, _mm_set1_epi32(1024));
    __m128i q = _mm_or_si128(_mm_and_si128(isSteep, steep), _mm_andnot_si128(isSteep, gentle));
    q = _mm_andnot_si128(_mm_cmplt_epi32(a, _mm_set1_epi32(kDeadBand)), q);
    return _mm_sub_epi32(_mm_xor_si128(q, sign), sign);
}

__attribute__((target("sse2"))) inline __m128i widen(__m128i v, bool high) {
    return _mm_srai_epi32(high ? _mm_unpackhi_epi16(v, v) : _mm_unpacklo_epi16(v, v), 16);
}

// Cells 1 .. x1-1, 8 at a time; returns where the scalar loop goes on and ORs the shifts into any.
__attribute__((target("sse2"))) int32_t slopeInteriorSse2(int16_t* a, int16_t* b, const int16_t* below,
                                                          const int16_t* row, const int16_t* above,
                                                          int32_t x1, int16_t& any) {
    auto load = [](const int16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    __m128i seen = _mm_setzero_si128();
    int32_t x = 1;
    for (; x + 8 <= x1; x += 8) {
        const __m128i l = load(row + x - 1), r = load(row + x + 1);
        const __m128i dn = below ? load(below + x) : _mm_setzero_si128();
        const __m128i up = above ? load(above + x) : _mm_setzero_si128();
        __m128i qx[2], qy[2];
        for (int h = 0; h < 2; ++h) {
            qx[h] = quarters(_mm_sub_epi32(widen(r, h), widen(l, h)));
            qy[h] = quarters(_mm_sub_epi32(widen(up, h), widen(dn, h)));
        }
        const __m128i nx = _mm_packs_epi32(qx[0], qx[1]), ny = _mm_packs_epi32(qy[0], qy[1]);
        const __m128i oldA = load(a + x), oldB = load(b + x);
        const __m128i same =
            _mm_and_si128(_mm_cmpeq_epi16(nx, oldA), _mm_cmpeq_epi16(ny, _mm_srai_epi16(oldB, 3)));
        const __m128i changed = _mm_andnot_si128(same, _mm_set1_epi16(kRefill));
        const __m128i nb = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(ny, 3), changed),
                                        _mm_and_si128(oldB, _mm_set1_epi16(3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(a + x), nx);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(b + x), nb);
        seen = _mm_or_si128(seen, _mm_or_si128(nx, ny));
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(seen, _mm_setzero_si128())) != 0xffff) any = 1;
    return x;
}
#endif

// Slopes of one grid row; returns whether any shift in it is non-zero.
bool slopeRow(Level lv, int16_t* a, int16_t* b, const int16_t* below, const int16_t* row,
              const int16_t* above, int32_t gridW) {
    int16_t any = 0;
    auto cell = [&](int32_t x) {
        const int32_t left = x > 0 ? row[x - 1] : 0, right = x + 1 < gridW ? row[x + 1] : 0;
        const int16_t qx = slopeToQuarter(right - left);
        const int16_t qy = slopeToQuarter((above ? above[x] : 0) - (below ? below[x] : 0));
        const bool changed = qx != a[x] || qy != quarterY(b[x]);
        a[x] = qx;
        b[x] = packCellB(qy, changed, stillCount(b[x]));
        any |= qx | qy;
    };
    int32_t x = 0;
    if (gridW > 2) {
        cell(0);
        x = 1;
#if defined(__i386__) || defined(__x86_64__)
        if (lv >= kSse2) x = slopeInteriorSse2(a, b, below, row, above, gridW - 1, any);
#endif
    }
    (void)lv;
    for (; x < gridW; ++x) cell(x);
    return any != 0;
}

// Still counters and refill bits of one block row from its corners. A block needs new pixel shifts when a
// corner changed or when it was left alone last step (its shifts were not kept up then).
#if defined(__i386__) || defined(__x86_64__)
// Blocks 0 .. x1-1 of countRow, 8 at a time; returns where the scalar loop goes on.
__attribute__((target("sse2"))) int32_t countInteriorSse2(int16_t* b, const int16_t* a, const int16_t* aTop,
                                                          const int16_t* bTop, int32_t x1) {
    auto load = [](const int16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    const __m128i three = _mm_set1_epi16(3), refillBit = _mm_set1_epi16(kRefill), zero = _mm_setzero_si128();
    int32_t x = 0;
    for (; x + 8 <= x1; x += 8) {
        const __m128i b0 = load(b + x), b1 = load(b + x + 1), u0 = load(bTop + x), u1 = load(bTop + x + 1);
        __m128i shifts = _mm_or_si128(_mm_or_si128(load(a + x), load(a + x + 1)),
                                      _mm_or_si128(load(aTop + x), load(aTop + x + 1)));
        shifts =
            _mm_or_si128(shifts, _mm_srai_epi16(_mm_or_si128(_mm_or_si128(b0, b1), _mm_or_si128(u0, u1)), 3));
        const __m128i still = _mm_cmpeq_epi16(shifts, zero);
        const __m128i count = _mm_and_si128(b0, three);
        const __m128i next =
            _mm_and_si128(still, _mm_min_epi16(_mm_add_epi16(count, _mm_set1_epi16(1)), three));
        const __m128i changed =
            _mm_and_si128(_mm_or_si128(_mm_or_si128(b0, b1), _mm_or_si128(u0, u1)), refillBit);
        const __m128i wasLeft = _mm_cmpeq_epi16(count, three);
        const __m128i staysLeft = _mm_cmpeq_epi16(next, three);
        const __m128i rendering = _mm_and_si128(_mm_or_si128(changed, _mm_and_si128(wasLeft, refillBit)),
                                                _mm_andnot_si128(staysLeft, refillBit));
        const __m128i leaving = _mm_and_si128(staysLeft, _mm_andnot_si128(wasLeft, refillBit));
        const __m128i top = _mm_andnot_si128(_mm_set1_epi16(7), b0);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(b + x),
                         _mm_or_si128(_mm_or_si128(top, next), _mm_or_si128(rendering, leaving)));
    }
    return x;
}
#endif

void countRow(Level lv, int16_t* b, const int16_t* a, const int16_t* aTop, const int16_t* bTop,
              int32_t gridW) {
    int32_t x = 0;
#if defined(__i386__) || defined(__x86_64__)
    if (lv >= kSse2) x = countInteriorSse2(b, a, aTop, bTop, gridW - 1);
#endif
    (void)lv;
    for (; x < gridW; ++x) {
        const int32_t x1 = x + 1 < gridW ? x + 1 : x;
        const int moving = (a[x] | a[x1] | aTop[x] | aTop[x1] | quarterY(b[x]) | quarterY(b[x1]) |
                            quarterY(bTop[x]) | quarterY(bTop[x1])) != 0;
        const bool changed = (b[x] | b[x1] | bTop[x] | bTop[x1]) & kRefill;
        const int count = stillCount(b[x]);
        const int next = moving ? 0 : (count < kStill ? count + 1 : kStill);
        // While rendering the bit asks for new shifts; on the step a block is left alone it asks for the
        // mark that tells the render so. A block left alone for longer reads exactly kStill.
        const bool refill = next < kStill ? changed || count == kStill : count < kStill;
        b[x] = packCellB(quarterY(b[x]), refill, next);
    }
}

} // namespace
} // namespace orvo::engine

using namespace orvo::engine;

extern "C" void RORIVEDER_CALL RoriveDerFun3(int16_t* cellMapA, int16_t* cellMapB, const int16_t* grid,
                                             int32_t gridW, int32_t gridH) {
    if (!cellMapA || !cellMapB || !grid || !gridAccepted(gridW, gridH)) return;
    // Still water everywhere and every counter full: nothing changes. A full counter needs all four corners
    // without shift, and every point is some block's corner, so cell map A is all zero as well.
    const int64_t cells = (int64_t)gridW * gridH;
    if (allZero(grid, cells) && allEqual(cellMapB, cells, kStill)) return;
    // Rows of still water are only scanned: their shifts are zero and their counters already full.
    const Level lv = level();
    bool shifted[kMaxTrackedRows];
    const bool track = gridH <= kMaxTrackedRows;
    bool zeroBelow = true, zeroHere = allZero(grid, gridW);
    for (int32_t y = 0; y < gridH; ++y) {
        const int64_t at = (int64_t)y * gridW;
        int16_t* a = cellMapA + at;
        int16_t* b = cellMapB + at;
        const bool hasAbove = y + 1 < gridH;
        const bool zeroAbove = !hasAbove || allZero(grid + at + gridW, gridW);
        bool any = true;
        if (zeroBelow && zeroHere && zeroAbove && track) {
            any = false;
            if (!allEqual(b, gridW, kStill) || !allZero(a, gridW)) {
                for (int32_t x = 0; x < gridW; ++x) {
                    b[x] = packCellB(0, a[x] != 0 || quarterY(b[x]) != 0, stillCount(b[x]));
                    a[x] = 0;
                }
            }
        } else {
            any = slopeRow(lv, a, b, y > 0 ? grid + at - gridW : nullptr, grid + at,
                           hasAbove ? grid + at + gridW : nullptr, gridW);
        }
        if (track) shifted[y] = any;
        zeroBelow = zeroHere;
        zeroHere = zeroAbove;
    }
    // A block moves while any of its corners has a shift; it keeps rendering for kStill steps after.
    for (int32_t y = 0; y < gridH; ++y) {
        const int32_t y1 = y + 1 < gridH ? y + 1 : y;
        int16_t* b = cellMapB + (int64_t)y * gridW;
        if (track && !shifted[y] && !shifted[y1] && allEqual(b, gridW, kStill)) continue;
        countRow(lv, b, cellMapA + (int64_t)y * gridW, cellMapA + (int64_t)y1 * gridW,
                 cellMapB + (int64_t)y1 * gridW, gridW);
    }
}
