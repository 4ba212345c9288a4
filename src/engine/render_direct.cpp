// Pixel mode 1: the render reads pixel maps A and B as they are.
#include "engine_internal.h"
#include "roriveder.h"

using namespace orvo::engine;

namespace {

const int16_t* quietMark(const int16_t* table, int32_t width, int32_t height) {
    const int32_t gridW = gridWidthOf(width), gridH = gridHeightOf(height);
    return hasQuietSlot(width, gridW, gridH) ? table + tableSize(gridW, gridH) : nullptr;
}

} // namespace

extern "C" void RORIVEDER_CALL RoriveDerFun5(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                             const uint8_t* source, uint8_t* target, int32_t width,
                                             int32_t height) {
    if (!pixelMapA || !pixelMapB || !source || !target || !frameFits(width, height)) return;
    renderFrame({reinterpret_cast<const uint16_t*>(pixelMapA), pixelMapB, quietMark(pixelMapB, width, height),
                 nullptr, nullptr},
                source, target, width, height);
}

extern "C" void RORIVEDER_CALL RoriveDerFun6(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                             const int16_t* columnLine, const int16_t* rowLine,
                                             const uint8_t* source, uint8_t* target, int32_t width,
                                             int32_t height) {
    if (!pixelMapA || !pixelMapB || !columnLine || !rowLine || !source || !target ||
        !frameFits(width, height))
        return;
    renderFrame({reinterpret_cast<const uint16_t*>(pixelMapA), pixelMapB, nullptr, columnLine, rowLine},
                source, target, width, height);
}

// The title preview's packed rows have the same stride: 560 * 3 is already a multiple of 4.
extern "C" void RORIVEDER_CALL RoriveDerFun15(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                              const uint8_t* source, uint8_t* target, int32_t width,
                                              int32_t height) {
    RoriveDerFun5(pixelMapA, pixelMapB, source, target, width, height);
}
