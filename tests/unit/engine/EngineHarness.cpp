/*
 * Session owns every engine buffer inside a Guarded wrapper, plus a water surface that borrows
 * pointers into eight of them, so each wave step and render writes into memory whose guard bytes
 * can be checked afterwards. The source picture is filled once with seeded noise, and every render
 * writes the target from it. surface(mode) rebuilds the surface over the same buffers whenever the
 * pixel mode changes. The checks read only the pixel bytes of each row, and shifts() rebuilds
 * every pixel's packed shift from the cell maps with the scalar kernel.
 */
#include "EngineHarness.h"
#include "engine_internal.h"

namespace orvo::test {

Session::Session(int32_t width, int32_t height, uint32_t seed)
    : w(width)
    , h(height)
    , gw(width / 8 + 1)
    , gh(height / 8 + 1)
    , gridA((size_t)gw * gh)
    , gridB(gridA.size())
    , cellA(gridA.size())
    , cellB(gridA.size())
    , pixA((size_t)width * height)
    , pixB(pixA.size())
    , colA(width)
    , colB(width)
    , rowA(height)
    , rowB(height)
    , zeroCol(width)
    , zeroRow(height)
    , wideA(pixA.size())
    , wideB(pixA.size())
    , source((size_t)strideOf(width) * height)
    , target(source.size())
    , water_(width, height, 1,
             {gridA.data(), gridB.data(), cellA.data(), cellB.data(), pixA.data(), pixB.data(), wideA.data(),
              wideB.data()}) {
    // The seed is scrambled first, then a linear congruential step yields one byte per source byte
    // from its top 8 bits, so equal seeds give equal pictures.
    uint32_t s = seed * 2654435761u + 12345u;
    for (size_t i = 0; i < source.size(); ++i) {
        s = s * 1664525u + 1013904223u;
        source[i] = (uint8_t)(s >> 24);
    }
}

water::WaterSurface& Session::surface(int mode) {
    // Rebuilding passes the current surface's buffers, so the new surface keeps working on the
    // same grids rather than fresh ones.
    if (water_.pixelMode() != mode) water_ = water::WaterSurface(w, h, mode, water_.buffers());
    return water_;
}

void Session::lines(int32_t phase, int32_t frequency, int32_t amplitude, double perspective) {
    water::fillWaveLines(colA.data(), colB.data(), w, phase, frequency, amplitude, perspective);
    water::fillWaveLines(rowA.data(), rowB.data(), h, phase, frequency, amplitude, perspective);
}

void Session::renderAuto(Dir d) {
    if (d == Dir::LeftRight || d == Dir::RightLeft)
        water::renderShiftedColumns(columnLine(d), source.data(), target.data(), w, h);
    else
        water::renderShiftedRows(rowLine(d), source.data(), target.data(), w, h);
}

// The program folds the lines in at its wave step; here they come after it, so the shifts are expanded again
// from the same cell maps, which refills them alike.
void Session::renderMixed(int mode, Dir d) {
    const bool horizontal = d == Dir::LeftRight || d == Dir::RightLeft;
    // Only one direction moves: a horizontal wave pairs its column line with zeroCol's zeros, and
    // a vertical one pairs its row line with zeroRow's zeros, which nothing in this file writes.
    const water::WaveLines lines{horizontal ? columnLine(d) : zeroCol.data(),
                                 horizontal ? zeroRow.data() : rowLine(d)};
    water::WaterSurface& s = surface(mode);
    s.expandShifts(lines);
    s.render(source.data(), target.data(), lines);
}

bool Session::guardsIntact() const {
    for (const Guarded<int16_t>* b :
         {&gridA, &gridB, &cellA, &cellB, &pixA, &pixB, &colA, &colB, &rowA, &rowB, &zeroCol, &zeroRow})
        if (!b->intact()) return false;
    // The int32_t and uint8_t buffers are other Guarded types, so they cannot share the int16_t
    // list above.
    return wideA.intact() && wideB.intact() && source.intact() && target.intact();
}

bool Session::targetEquals(const Guarded<uint8_t>& other) const {
    // Rows are padded to a multiple of 4 bytes (width 5 gives 15 pixel bytes and a stride of 16),
    // and only the first w*3 bytes of each row are compared.
    const size_t stride = (size_t)strideOf(w);
    for (int32_t r = 0; r < h; ++r)
        if (std::memcmp(target.data() + r * stride, other.data() + r * stride, (size_t)w * 3) != 0)
            return false;
    return true;
}

std::vector<uint8_t> Session::targetPixels() const {
    std::vector<uint8_t> out;
    const size_t stride = (size_t)strideOf(w);
    for (int32_t r = 0; r < h; ++r)
        out.insert(out.end(), target.data() + r * stride, target.data() + r * stride + (size_t)w * 3);
    return out;
}

std::vector<uint16_t> Session::shifts() const {
    // The maps cover (gh - 1) * 8 pixel rows: height 79 gives gh 10 and 72 rows. Frames under 8
    // high have gh 1 and get a single row.
    const int32_t rows = gh > 1 ? (gh - 1) * 8 : 1;
    std::vector<uint16_t> out((size_t)w * rows);
    // A value of 1 for each of the gw cell columns, passed alongside the full span 0 to gw.
    const std::vector<int16_t> every(gw, 1);
    // Block row by writes 8 pixel rows starting at row by * 8, so the loop stops once those rows
    // reach the covered count.
    for (int32_t by = 0; by * 8 < rows; ++by)
        engine::fillBlockRow(engine::kScalar, {cellA.data(), cellB.data(), gw, gh, w}, by, 0, gw,
                             every.data(), out.data() + (size_t)by * 8 * w, w);
    return out;
}

} // namespace orvo::test
