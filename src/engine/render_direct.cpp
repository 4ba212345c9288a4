// Pixel mode 1: the render reads pixel maps A and B as they are.
#include "engine_internal.h"
#include "roriveder.h"

using namespace orvo::engine;

namespace {

// Pixel map A's shifts, or the cell maps it keeps (see keepsCells); the table and its quiet mark in pixel map
// B.
Displacement mouseShifts(const int16_t* pixelMapA, const int16_t* pixelMapB, int32_t width, int32_t height) {
    const int32_t gridW = gridWidthOf(width), gridH = gridHeightOf(height);
    Displacement d{};
    if (keepsCells(width, gridH)) {
        d.keptCellMapA = pixelMapA;
        d.keptCellMapB = pixelMapA + (int64_t)gridW * gridH;
    } else {
        d.shifts = reinterpret_cast<const uint16_t*>(pixelMapA);
    }
    d.table = pixelMapB;
    d.quiet = hasQuietSlot(width, gridW, gridH) ? pixelMapB + tableSize(gridW, gridH) : nullptr;
    return d;
}

} // namespace

extern "C" void RORIVEDER_CALL RoriveDerFun5(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                             const uint8_t* source, uint8_t* target, int32_t width,
                                             int32_t height) {
    if (!pixelMapA || !pixelMapB || !source || !target || !frameFits(width, height)) return;
    renderFrame(mouseShifts(pixelMapA, pixelMapB, width, height), source, target, width, height);
}

extern "C" void RORIVEDER_CALL RoriveDerFun6(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                             const int16_t* columnLine, const int16_t* rowLine,
                                             const uint8_t* source, uint8_t* target, int32_t width,
                                             int32_t height) {
    if (!pixelMapA || !pixelMapB || !columnLine || !rowLine || !source || !target ||
        !frameFits(width, height))
        return;
    Displacement d = mouseShifts(pixelMapA, pixelMapB, width, height);
    d.columns = columnLine;
    d.rows = rowLine;
    renderFrame(d, source, target, width, height);
}

// The title preview's packed rows have the same stride: 560 * 3 is already a multiple of 4.
extern "C" void RORIVEDER_CALL RoriveDerFun15(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                              const uint8_t* source, uint8_t* target, int32_t width,
                                              int32_t height) {
    RoriveDerFun5(pixelMapA, pixelMapB, source, target, width, height);
}
