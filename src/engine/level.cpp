// Which kernels run: the best the processor has, within the caps a user or a benchmark sets.
#include "engine_internal.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace orvo::engine {
namespace {

// Written between runs by Fun8 and the hooks; atomics so a render thread may read while the main thread
// prepares.
std::atomic<int> gLevel{-1};
std::atomic<int> gCap{kAvx512};

constexpr const char* kNames[] = {"scalar", "sse2", "sse41", "avx2", "avx512"};

// An unknown or absent value caps nothing: a typo must not slow the program down.
Level environmentCap() {
    Level lv = kAvx512;
    const char* value = std::getenv("ORVO_ENGINE_LEVEL");
    if (value && !levelNamed(value, lv)) lv = kAvx512;
    return lv;
}

} // namespace

const char* levelName(Level lv) {
    return lv >= kScalar && lv <= kAvx512 ? kNames[lv] : "?";
}

bool levelNamed(const char* name, Level& lv) {
    for (int k = kScalar; k <= kAvx512; ++k)
        if (std::strcmp(name, kNames[k]) == 0) {
            lv = (Level)k;
            return true;
        }
    return false;
}

Level bestLevel() {
#if defined(__i386__) || defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi"))
        return kAvx512;
    if (__builtin_cpu_supports("avx2")) return kAvx2;
    if (__builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1")) return kSse41;
    if (__builtin_cpu_supports("sse2")) return kSse2;
#endif
    return kScalar;
}

Level startLevel() {
    int lv = bestLevel();
    const int caps[] = {environmentCap(), gCap.load(std::memory_order_relaxed)};
    for (int cap : caps) lv = cap < lv ? cap : lv;
    return (Level)lv;
}

void capLevel(Level highest) {
    gCap.store(highest, std::memory_order_relaxed);
}

Level level() {
    int v = gLevel.load(std::memory_order_relaxed);
    if (v < 0) {
        v = startLevel();
        gLevel.store(v, std::memory_order_relaxed);
    }
    return (Level)v;
}

void forceLevel(Level wanted) {
    gLevel.store(wanted, std::memory_order_relaxed);
}

} // namespace orvo::engine
