// duzada-render: ripples a picture with the engine, making the program's calls, and writes the frames as
// PNG files and/or an animated GIF.
//   duzada-render [--input IMG | --size WxH] [--effect mouse|auto|both] [--direction td|bu|lr|rl]
//                 [--steps N] [--every K] [--mode 0|1|2] [--frames DIR] [--gif FILE] [--seed S]
//                 [--strength N] [--trail N] [--drop-every K] [--amplitude A] [--frequency F]
// Drops of --strength fall at random spots every --drop-every steps; --trail N adds a gliding pointer's
// drops of that strength (0: none). --amplitude and --frequency shape the automatic wave.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "gif_writer.h"
#include "scene.h"
#include "water_surface.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string input, frames, gif, effect = "mouse", direction = "td";
    int width = 320, height = 200, steps = 90, every = 1, mode = 0;
    int strength = 80, trail = 0, dropEvery = 16, amplitude = 10, frequency = 20;
    unsigned seed = 1;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!v) return false;
        ++i;
        if (a == "--input")
            o.input = v;
        else if (a == "--size") {
            if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2) return false;
        } else if (a == "--effect")
            o.effect = v;
        else if (a == "--direction")
            o.direction = v;
        else if (a == "--steps")
            o.steps = std::atoi(v);
        else if (a == "--every")
            o.every = std::max(1, std::atoi(v));
        else if (a == "--mode")
            o.mode = std::atoi(v);
        else if (a == "--frames")
            o.frames = v;
        else if (a == "--gif")
            o.gif = v;
        else if (a == "--seed")
            o.seed = (unsigned)std::atoi(v);
        else if (a == "--strength")
            o.strength = std::atoi(v);
        else if (a == "--trail")
            o.trail = std::atoi(v);
        else if (a == "--drop-every")
            o.dropEvery = std::max(1, std::atoi(v));
        else if (a == "--amplitude")
            o.amplitude = std::atoi(v);
        else if (a == "--frequency")
            o.frequency = std::atoi(v);
        else
            return false;
    }
    return o.effect == "mouse" || o.effect == "auto" || o.effect == "both";
}

namespace water = orvo::water;

// The picture the engine reads and the one it writes, bottom-up with padded rows like the program's.
struct Frame {
    int32_t w, h, stride;
    std::vector<uint8_t> source, target;

    Frame(int32_t width, int32_t height)
        : w(width)
        , h(height)
        , stride((width * 3 + 3) & ~3)
        , source((size_t)stride * height)
        , target(source.size()) {}
};

void toSurface(const uint8_t* rgb, Frame& f) {
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            const uint8_t* in = rgb + ((size_t)(f.h - 1 - y) * f.w + x) * 3;
            uint8_t* out = &f.source[(size_t)y * f.stride + x * 3];
            out[0] = in[2], out[1] = in[1], out[2] = in[0];
        }
    f.target = f.source;
}

std::vector<uint8_t> fromSurface(const Frame& f) {
    std::vector<uint8_t> rgb((size_t)f.w * f.h * 3);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            const uint8_t* in = &f.target[(size_t)y * f.stride + x * 3];
            uint8_t* out = &rgb[((size_t)(f.h - 1 - y) * f.w + x) * 3];
            out[0] = in[2], out[1] = in[1], out[2] = in[0];
        }
    return rgb;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: duzada-render [--input IMG | --size WxH] [--effect mouse|auto|both] "
                     "[--direction td|bu|lr|rl] [--steps N] [--every K] [--mode 0|1|2] [--frames DIR] "
                     "[--gif FILE] [--seed S] [--strength N] [--trail N] [--drop-every K] [--amplitude A] "
                     "[--frequency F]\n");
        return 2;
    }
    std::vector<uint8_t> rgb;
    if (!o.input.empty()) {
        int n = 0;
        uint8_t* pixels = stbi_load(o.input.c_str(), &o.width, &o.height, &n, 3);
        if (!pixels) {
            std::fprintf(stderr, "cannot read %s: %s\n", o.input.c_str(), stbi_failure_reason());
            return 1;
        }
        rgb.assign(pixels, pixels + (size_t)o.width * o.height * 3);
        stbi_image_free(pixels);
    } else {
        rgb = orvo::render::drawScene(o.width, o.height);
    }

    water::beginPreparation();
    const int32_t chosen = water::pixelModeFor(o.width, o.height);
    if (chosen == 0) {
        std::fprintf(stderr, "the engine refuses %dx%d\n", o.width, o.height);
        return 1;
    }
    const int mode = o.mode == 1 || o.mode == 2 ? o.mode : chosen;
    Frame f(o.width, o.height);
    toSurface(rgb.data(), f);
    water::WaterSurface surface = water::WaterSurface::owning(f.w, f.h, mode);

    // The automatic wave moves whole columns or whole rows; of its two lines, one travels each way. Mixed
    // with the mouse, the other axis gets a flat line.
    const bool mouse = o.effect != "auto", automatic = o.effect != "mouse";
    const bool horizontal = o.direction == "lr" || o.direction == "rl";
    std::vector<int16_t> lineA(horizontal ? f.w : f.h), lineB(lineA.size()), flat(horizontal ? f.h : f.w);
    const bool second = horizontal ? o.direction == "lr" : o.direction != "td";
    const int16_t* moving = second ? lineB.data() : lineA.data();
    water::WaveLines lines;
    if (mouse && automatic)
        lines = horizontal ? water::WaveLines{moving, flat.data()} : water::WaveLines{flat.data(), moving};

    orvo::render::GifWriter gif;
    bool gifOpen = false;
    std::mt19937 rng(o.seed);
    for (int step = 0; step < o.steps; ++step) {
        if (automatic)
            water::fillWaveLines(lineA.data(), lineB.data(), (int32_t)lineA.size(), (step * 8) % 720,
                                 o.frequency, o.amplitude, 1.6);
        if (mouse) {
            // Drops fall at random spots now and then; a pointer gliding along a loop may leave a trail.
            const int32_t gw = surface.gridWidth(), gh = surface.gridHeight();
            if (step % o.dropEvery == 0) {
                // The row is drawn first, so the same seed keeps dropping where it always has.
                const int32_t y = (int32_t)(rng() % gh), x = (int32_t)(rng() % gw);
                surface.addDrop(x, y, o.strength);
            }
            const double t = step * 0.06;
            const int32_t cx = (int32_t)((0.5 + 0.38 * std::sin(t * 1.3)) * (gw - 1));
            const int32_t cy = (int32_t)((0.5 + 0.35 * std::sin(t * 2.1 + 0.5)) * (gh - 1));
            if (o.trail != 0 && step % 3 == 0) surface.addDrop(cx, cy, o.trail);
            surface.advance(6, lines);
            surface.render(f.source.data(), f.target.data(), lines);
        } else if (horizontal) {
            water::renderShiftedColumns(moving, f.source.data(), f.target.data(), f.w, f.h);
        } else {
            water::renderShiftedRows(moving, f.source.data(), f.target.data(), f.w, f.h);
        }
        if (step % o.every) continue;
        const std::vector<uint8_t> out = fromSurface(f);
        if (!o.frames.empty()) {
            char name[64];
            std::snprintf(name, sizeof name, "/frame_%04d.png", step);
            if (!stbi_write_png((o.frames + name).c_str(), f.w, f.h, 3, out.data(), f.w * 3)) {
                std::fprintf(stderr, "cannot write %s%s\n", o.frames.c_str(), name);
                return 1;
            }
        }
        if (!o.gif.empty()) {
            if (!gifOpen && !(gifOpen = gif.open(o.gif.c_str(), f.w, f.h, rgb.data()))) {
                std::fprintf(stderr, "cannot write %s\n", o.gif.c_str());
                return 1;
            }
            gif.addFrame(out.data(), 4 * o.every);
        }
    }
    if (gifOpen && !gif.close()) return 1;
    std::printf("%d steps of %dx%d in pixel mode %d\n", o.steps, f.w, f.h, mode);
    return 0;
}
