// The automatic wave: one travelling sine per line.
#include "engine_internal.h"
#include "roriveder.h"

#include <cmath>
#include <cstddef>
#include <cstring>

using namespace orvo::engine;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// The runtime's sine goes through extended precision on 32-bit Windows and costs more than the rest of a
// line together. The angle is folded into [-pi/2, pi/2], where the series to x^17 is exact to 1e-13:
// far below the half pixel the result is rounded to.
double sine(double angle) {
    double x = angle - kTwoPi * std::floor(angle / kTwoPi + 0.5); // [-pi, pi]
    if (x > kPi / 2)
        x = kPi - x;
    else if (x < -kPi / 2)
        x = -kPi - x;
    const double x2 = x * x;
    double sum = 1.0;
    static constexpr double kDivisors[] = {272.0, 210.0, 156.0, 110.0, 72.0, 42.0, 20.0, 6.0}; // (2k)(2k+1)
    for (double divisor : kDivisors) sum = 1.0 - x2 / divisor * sum;
    return x * sum;
}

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
        const double value = peak / density * sine(angle);
        line[s] = (int16_t)(value < 0 ? value - 0.5 : value + 0.5); // halves away from zero
    }
}

} // namespace

extern "C" void RORIVEDER_CALL RoriveDerFun9(int16_t* lineA, int16_t* lineB, int32_t length, int32_t phase,
                                             int32_t frequency, int32_t amplitude, double perspective) {
    if (!lineA || !lineB || length < 1 || length > kMaxSide) return;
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
