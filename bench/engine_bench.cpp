// Single-threaded cost of the program's engine cycles, next to the memory floor and the classic water.
#include "classic_water.h"
#include "engine_internal.h"
#include "water_surface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Strength of the single centred drop that mouse_busy, mouse_calm's warm-up and mixed add in each
// cycle that drops.
constexpr int32_t kBusyStrength = 1000;
// Rain: this many drops a step at fixed pseudo-random cells, enough that every block keeps moving.
constexpr int kRainDrops = 12;
constexpr int32_t kRainStrength = 600;
constexpr int32_t kClassicRainStrength = 256;
// Rain covers the frame within a hundred steps.
constexpr int kRainWarmSteps = 200;
// A drop every step reaches its steady ring of ripples after a few hundred steps.
constexpr int kWarmSteps = 1200;

namespace water = orvo::water;
namespace engine = orvo::engine;

// The same drop positions for the engine and the classic water: a fixed-seed sequence over the frame.
class RainPositions {
public:
    RainPositions(int32_t spanX, int32_t spanY)
        : spanX_(spanX)
        , spanY_(spanY) {}
    // Advances a 64-bit linear congruential state and takes its top 32 bits. The low 16 bits pick
    // the column and the high 16 the row, each modulo its span, so both spans must be positive.
    // Low bits of 37 with spanX 10 give column 7.
    std::pair<int32_t, int32_t> next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        const uint32_t bits = (uint32_t)(state_ >> 32);
        return {(int32_t)((bits & 0xffff) % (uint32_t)spanX_), (int32_t)((bits >> 16) % (uint32_t)spanY_)};
    }

private:
    int32_t spanX_, spanY_;
    // A fixed starting state: every RainPositions yields the same sequence, so the engine and the
    // classic rain drop at matching cells.
    uint64_t state_ = 7;
};

// One prepared frame, stepped the way the program steps it.
struct Rig {
    int32_t w, h;
    water::WaterSurface surface;
    std::vector<int16_t> columnsA, columnsB, flatRows;
    std::vector<uint8_t> source, target;
    RainPositions rain;

    // Must be built after engine::capLevel, because beginPreparation here picks the level. The
    // source gets a fixed hashed byte pattern at the classic water's padded stride, and target
    // starts as a copy of it.
    Rig(int32_t width, int32_t height, int mode)
        : w(width)
        , h(height)
        , surface(water::WaterSurface::owning(width, height, mode))
        , columnsA(width)
        , columnsB(width)
        , flatRows(height)
        , source((size_t)((width * 3 + 3) & ~3) * height)
        , target(source.size())
        , rain(surface.gridWidth(), surface.gridHeight()) {
        water::beginPreparation();
        for (size_t i = 0; i < source.size(); ++i) source[i] = (uint8_t)((i * 2654435761u) >> 13);
        std::memcpy(target.data(), source.data(), source.size());
    }
    void busyDrop() { surface.addDrop(surface.gridWidth() / 2, surface.gridHeight() / 2, kBusyStrength); }
    void mouseCycle(bool drop) {
        if (drop) busyDrop();
        surface.advance(6);
        surface.render(source.data(), target.data());
    }
    // Twelve drops at the next rain positions, given in grid coordinates because the spans come
    // from the surface's grid, then one advance and one render.
    void rainCycle() {
        for (int i = 0; i < kRainDrops; ++i) {
            const auto [x, y] = rain.next();
            surface.addDrop(x, y, kRainStrength);
        }
        surface.advance(6);
        surface.render(source.data(), target.data());
    }
    void fillLines(int32_t phase) {
        water::fillWaveLines(columnsA.data(), columnsB.data(), w, phase, 40, 60, 1.5);
    }
    // The surface is neither advanced nor rendered: only the wave lines shift the source's columns
    // into the target.
    void autoCycle(int32_t phase) {
        fillLines(phase);
        water::renderShiftedColumns(columnsB.data(), source.data(), target.data(), w, h);
    }
    // Wave lines and a centred drop together. The same lines go to both advance and render, and
    // flatRows stays as constructed.
    void mixedCycle(int32_t phase) {
        fillLines(phase);
        const water::WaveLines lines{columnsB.data(), flatRows.data()};
        busyDrop();
        surface.advance(6, lines);
        surface.render(source.data(), target.data(), lines);
    }
    bool still() const { return surface.still(); }
};

struct Res {
    int32_t w, h;
};
const Res kResolutions[] = {{1920, 1080}, {3840, 2160}};

// Engine scenarios carry the level they are pinned at; the floor and the classic water have none.
std::string key(const char* what, Res r, int mode, const char* level = nullptr) {
    // Builds the name each benchmark registers under and that the summary looks up: ("rain",
    // 1920x1080, 1, "x") gives "rain/1920x1080/mode:1/level:x". Mode 0 and a null level leave
    // their parts out.
    return std::string(what) + "/" + std::to_string(r.w) + "x" + std::to_string(r.h) +
           (mode ? "/mode:" + std::to_string(mode) : "") + (level ? std::string("/level:") + level : "");
}

// Every Rig starts a preparation, which picks the level under this cap.
template <typename Body> void registerPinned(const std::string& name, engine::Level lv, Body body) {
    // The lambda copies lv and body, and caps the level at the start of every run, before body
    // builds its Rig.
    benchmark::RegisterBenchmark(name.c_str(), [lv, body](benchmark::State& st) {
        engine::capLevel(lv);
        body(st);
    });
}

void registerAll(const std::vector<engine::Level>& levels) {
    for (Res r : kResolutions) {
        benchmark::RegisterBenchmark(key("floor_memcpy", r, 0).c_str(), [r](benchmark::State& st) {
            // The floor is one plain copy of a padded frame, and DoNotOptimize keeps the copy from
            // being dropped.
            std::vector<uint8_t> a((size_t)((r.w * 3 + 3) & ~3) * r.h, 7), b(a.size());
            for (auto _ : st) {
                std::memcpy(b.data(), a.data(), a.size());
                benchmark::DoNotOptimize(b.data());
            }
        });
        benchmark::RegisterBenchmark(key("classic_water", r, 0).c_str(), [r](benchmark::State& st) {
            orvo::bench::ClassicWater water(r.w, r.h);
            std::vector<uint8_t> src((size_t)((r.w * 3 + 3) & ~3) * r.h, 9), dst(src.size());
            // Twenty drop-and-step cycles run before timing, so the measured steps start on a
            // surface that is already moving.
            for (int i = 0; i < 20; ++i) {
                water.drop(r.w / 2, r.h / 2, 256);
                water.step(src.data(), dst.data());
            }
            for (auto _ : st) {
                water.drop(r.w / 2, r.h / 2, 256);
                water.step(src.data(), dst.data());
            }
        });
        benchmark::RegisterBenchmark(key("classic_rain", r, 0).c_str(), [r](benchmark::State& st) {
            orvo::bench::ClassicWater water(r.w, r.h);
            // Positions come on the engine's grid and are placed at the centre pixel of their
            // kCellSize cell, so both rains hit the same places.
            RainPositions rain(water::gridWidthFor(r.w), water::gridHeightFor(r.h));
            std::vector<uint8_t> src((size_t)((r.w * 3 + 3) & ~3) * r.h, 9), dst(src.size());
            auto cycle = [&] {
                for (int i = 0; i < kRainDrops; ++i) {
                    const auto [x, y] = rain.next();
                    water.drop(x * water::kCellSize + water::kCellSize / 2,
                               y * water::kCellSize + water::kCellSize / 2, kClassicRainStrength);
                }
                water.step(src.data(), dst.data());
            };
            for (int i = 0; i < 20; ++i) cycle();
            for (auto _ : st) cycle();
        });
        // Each engine scenario is registered once per level and mode, and its key carries both.
        for (engine::Level lv : levels)
            for (int mode : {1, 2}) {
                const char* name = engine::levelName(lv);
                registerPinned(key("mouse_busy", r, mode, name), lv, [r, mode](benchmark::State& st) {
                    Rig rig(r.w, r.h, mode);
                    for (int i = 0; i < kWarmSteps; ++i) rig.mouseCycle(true);
                    for (auto _ : st) rig.mouseCycle(true);
                });
                registerPinned(key("rain", r, mode, name), lv, [r, mode](benchmark::State& st) {
                    Rig rig(r.w, r.h, mode);
                    for (int i = 0; i < kRainWarmSteps; ++i) rig.rainCycle();
                    for (auto _ : st) rig.rainCycle();
                });
                registerPinned(key("mouse_calm", r, mode, name), lv, [r, mode](benchmark::State& st) {
                    Rig rig(r.w, r.h, mode);
                    // Thirty drops come first, then cycles without drops until the surface reports
                    // still or 20000 have run, then five more. The timed cycles therefore measure
                    // a settled surface.
                    for (int i = 0; i < 30; ++i) rig.mouseCycle(true);
                    for (int i = 0; i < 20000 && !rig.still(); ++i) rig.mouseCycle(false);
                    for (int i = 0; i < 5; ++i) rig.mouseCycle(false);
                    for (auto _ : st) rig.mouseCycle(false);
                });
                registerPinned(key("auto", r, mode, name), lv, [r, mode](benchmark::State& st) {
                    Rig rig(r.w, r.h, mode);
                    int32_t phase = 0;
                    // phase steps by 4 modulo 720, so the first timed cycle uses 4 and the
                    // sequence repeats every 180 cycles.
                    for (auto _ : st) rig.autoCycle(phase = (phase + 4) % 720);
                });
                registerPinned(key("mixed", r, mode, name), lv, [r, mode](benchmark::State& st) {
                    Rig rig(r.w, r.h, mode);
                    // Warmed with kWarmSteps dropping mouse cycles before the wave lines join in.
                    for (int i = 0; i < kWarmSteps; ++i) rig.mouseCycle(true);
                    int32_t phase = 0;
                    for (auto _ : st) rig.mixedCycle(phase = (phase + 4) % 720);
                });
            }
    }
}

// Keeps each run's CPU time per iteration for the summary: on a shared machine it is the steadier measure.
// With --benchmark_repetitions the summary takes the median repetition.
class Recorder : public benchmark::ConsoleReporter {
public:
    // CPU milliseconds per iteration, by run name.
    std::map<std::string, std::vector<double>> runs;
    void ReportRuns(const std::vector<Run>& reported) override {
        for (const Run& r : reported) {
            // GetAdjustedCPUTime is in the run's time unit; dividing by its multiplier gives
            // seconds, and multiplying by 1e3 gives milliseconds.
            const double ms = r.GetAdjustedCPUTime() * 1e3 / benchmark::GetTimeUnitMultiplier(r.time_unit);
            // Iteration runs accumulate one value per repetition. A median aggregate replaces
            // whatever was kept with its single value.
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                runs[r.run_name.str()].push_back(ms);
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                runs[r.run_name.str()] = {ms}; // only aggregates are reported
        }
        // The console output still appears as usual.
        ConsoleReporter::ReportRuns(reported);
    }
    // Takes the upper middle for an even count: 1, 2, 3, 5 gives 3. An unknown name or an empty
    // list gives 0, which the summary reads as not run.
    double median(const std::string& name) const {
        const auto it = runs.find(name);
        if (it == runs.end() || it->second.empty()) return 0.0;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

// --level=sse2|sse41|avx2|avx512|all (every level this processor has); without it, the level the program
// gets.
bool levelsAsked(int argc, char** argv, std::vector<engine::Level>& levels) {
    const std::string prefix = "--level=";
    const engine::Level best = engine::bestLevel();
    levels = {engine::startLevel()};
    // Every --level= argument is applied in turn, so the last one wins. Each value must name a
    // level no higher than bestLevel.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(prefix, 0) != 0) continue;
        const std::string value = arg.substr(prefix.size());
        engine::Level lv;
        if (value == "all") {
            levels.clear();
            // all keeps this fixed order and leaves out the levels above best.
            for (engine::Level k : {engine::kSse2, engine::kSse41, engine::kAvx2, engine::kAvx512})
                if (k <= best) levels.push_back(k);
        } else if (engine::levelNamed(value.c_str(), lv) && lv <= best) {
            levels = {lv};
        } else {
            std::fprintf(stderr, "engine_bench: this processor has no level %s\n", value.c_str());
            // An unknown name or a level above best stops the program, and main then exits with 2.
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Initialize comes first so the benchmark library handles its own flags; levelsAsked then
    // reads the --level arguments.
    benchmark::Initialize(&argc, argv);
    std::vector<engine::Level> levels;
    if (!levelsAsked(argc, argv, levels)) return 2;
    registerAll(levels);
    Recorder rec;
    // Runs whatever the benchmark filter leaves, and the Recorder keeps the CPU times for the
    // summary below.
    benchmark::RunSpecifiedBenchmarks(&rec);
    for (Res r : kResolutions)
        for (engine::Level lv : levels)
            for (int mode : {1, 2}) {
                const char* name = engine::levelName(lv);
                // Rebuilds the same keys registerAll used: a level only for engine runs with a
                // mode, and none for the floor and classic runs.
                auto get = [&](const char* what, int m) {
                    return rec.median(key(what, r, m, m ? name : nullptr));
                };
                const double busy = get("mouse_busy", mode), calm = get("mouse_calm", mode);
                const double autoMs = get("auto", mode), floorMs = get("floor_memcpy", 0),
                             classic = get("classic_water", 0), rain = get("rain", mode),
                             classicRain = get("classic_rain", 0);
                // A level and mode whose mouse_busy did not run, for instance because it was
                // filtered out, prints no summary.
                if (busy <= 0) continue;
                // Gives each cost over the memcpy floor: busy at 2 ms over a floor of 0.5 ms gives
                // 4.000. A missing floor gives 0.
                auto ratio = [&](double ms) { return floorMs > 0 ? ms / floorMs : 0.0; };
                // classic_speedup is the classic time over the busy time, and calm_ratio is calm
                // over busy. A missing value prints as 0.
                std::printf("summary %dx%d mode=%d level=%s mouse_cycle_ms=%.4f auto_cycle_ms=%.4f "
                            "floor_ratio=%.3f classic_speedup=%.1f calm_ratio=%.4f rain_cycle_ms=%.4f "
                            "rain_floor_ratio=%.3f classic_rain_floor_ratio=%.3f\n",
                            r.w, r.h, mode, name, busy, autoMs, ratio(busy),
                            classic > 0 ? classic / busy : 0.0, calm / busy, rain, ratio(rain),
                            ratio(classicRain));
            }
    benchmark::Shutdown();
    return 0;
}
