// A small animated GIF89a writer: one global 256-colour palette (median cut) and LZW-coded frames.
#ifndef ORVO_DUZADA_GIF_WRITER_H
#define ORVO_DUZADA_GIF_WRITER_H

#include <cstdint>
#include <cstdio>
#include <vector>

namespace orvo::render {

class GifWriter {
public:
    // The palette is chosen from the first frame's colours; rgb is top-down, 3 bytes per pixel.
    bool open(const char* path, int width, int height, const uint8_t* firstFrameRgb);
    void addFrame(const uint8_t* rgb, int delayCentiseconds);
    bool close();

private:
    void buildPalette(const uint8_t* rgb);
    int nearest(int r, int g, int b) const;
    void writeLzw(const std::vector<uint8_t>& indices);

    std::FILE* file_ = nullptr;
    int width_ = 0, height_ = 0;
    uint8_t palette_[256][3] = {};
    std::vector<uint8_t> lookup_; // 15-bit colour -> palette index
};

} // namespace orvo::render

#endif
