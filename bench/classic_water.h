// The yardstick: the classic full-resolution two-buffer integer water, as it is usually written.
#ifndef ORVO_BENCH_CLASSIC_WATER_H
#define ORVO_BENCH_CLASSIC_WATER_H

#include <cstdint>
#include <vector>

namespace orvo::bench {

class ClassicWater {
public:
    ClassicWater(int32_t width, int32_t height);
    void drop(int32_t x, int32_t y, int32_t strength);
    // One simulation pass over every pixel, then one refraction pass; the buffers swap.
    void step(const uint8_t* source, uint8_t* target);

private:
    int32_t w_, h_, stride_;
    std::vector<int16_t> a_, b_;
    bool aIsCurrent_ = true;
};

} // namespace orvo::bench

#endif
