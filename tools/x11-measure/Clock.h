/*
 * Seconds on a clock that never steps back, for schedules and elapsed times.
 */
#pragma once

#include <time.h>

namespace xmeasure {

inline double monotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

} // namespace xmeasure
