// The automatic wave: one travelling sine per line.
#include "engine_internal.h"
#include "roriveder.h"

#include <cmath>
#include <cstddef>
#include <cstring>

using namespace orvo::engine;

namespace {

constexpr double kTwoPi = 6.283185307179586;

void fillLine(int16_t* line, int32_t length, double cyclesAtPhase, double direction, double wavelength,
              double peak, double perspective) {
    // Waves bunch up toward the line's far end: the local density grows linearly from 2/(1+p) to 2p/(1+p),
    // so p is the far-to-near density ratio and the line still holds the same number of waves overall.
    const double nearDensity = 2.0 / (1.0 + perspective);
    const double growth = 1.0 - nearDensity;
    const double span = length > 1 ? (double)(length - 1) : 1.0;
    for (int32_t s = 0; s < length; ++s) {
        const double t = s / span;
        const double travelled = s * (nearDensity + growth * t);
        const double density = nearDensity + 2.0 * growth * t;
        const double angle = kTwoPi * (travelled / wavelength + direction * cyclesAtPhase);
        line[s] = (int16_t)std::lround(peak / density * std::sin(angle));
    }
}

} // namespace

extern "C" void RORIVEDER_CALL RoriveDerFun9(int16_t* lineA, int16_t* lineB, int32_t length, int32_t phase,
                                             int32_t frequency, int32_t amplitude, double perspective) {
    if (!lineA || !lineB || length < 1) return;
    amplitude = clampInt(amplitude, 0, 100);
    if (amplitude == 0) {
        std::memset(lineA, 0, sizeof(int16_t) * length);
        std::memset(lineB, 0, sizeof(int16_t) * length);
        return;
    }
    frequency = clampInt(frequency, 1, 101);
    if (!(perspective >= 0.5)) perspective = perspective < 0.5 ? 0.5 : 1.0; // also catches NaN
    if (perspective > 2.0) perspective = 2.0;
    const double wavelength = 2048.0 / (frequency + 3);
    const double peak = amplitude * 0.16;
    // One period per 360 phase units, so 720 wraps to 0 seamlessly.
    const double cycles = (phase % 360) / 360.0;
    fillLine(lineA, length, cycles, +1.0, wavelength, peak, perspective); // travels toward index 0
    fillLine(lineB, length, cycles, -1.0, wavelength, peak, perspective); // travels toward the far end
}
