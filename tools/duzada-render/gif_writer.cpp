/*
 * Writes an animated GIF89a file. open() picks a 256-colour palette from the first frame by median
 * cut, writes the header, the global colour table and the loop block, and builds a table mapping
 * every 15-bit colour to its nearest palette entry. Each addFrame() maps pixels through that table
 * and LZW-codes the indices, and close() writes the trailer and closes the file. Calls must come
 * in the order open, any number of addFrame, close; every frame shares the first frame's palette,
 * so colours outside it are approximated.
 */
#include "gif_writer.h"

#include <algorithm>
#include <array>

namespace orvo::render {
namespace {

// Keeps the top 5 bits of each channel as r:g:b in 15 bits; (255, 128, 0) gives 31 << 10 | 16 << 5
// = 32256.
int bin(int r, int g, int b) {
    return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
}

struct Box {
    std::vector<int> bins; // 15-bit colours, each weighted by its count
};

// Writes a 16-bit value low byte first, as GIF stores sizes: 320 becomes 0x40, 0x01.
void put16(std::FILE* f, int v) {
    std::fputc(v & 0xff, f);
    std::fputc((v >> 8) & 0xff, f);
}

// Packs variable-width codes LSB first into 255-byte data sub-blocks.
class CodeStream {
public:
    explicit CodeStream(std::FILE* f)
        : f_(f) {}
    // New codes go above the bits still waiting, and whole bytes leave from the bottom. nbits_
    // stays below 8 between calls, so even a 12-bit code fits in 32 bits. For example, a 9-bit 256
    // on an empty accumulator writes 0x00 and keeps one bit.
    void put(int code, int bits) {
        acc_ |= (uint32_t)code << nbits_;
        nbits_ += bits;
        while (nbits_ >= 8) {
            byte(acc_ & 0xff);
            acc_ >>= 8;
            nbits_ -= 8;
        }
    }
    // Pads the last partial byte with zeros, writes the pending sub-block and ends the data with a
    // zero-length block.
    void finish() {
        if (nbits_ > 0) byte(acc_ & 0xff);
        flushBlock();
        std::fputc(0, f_);
    }

private:
    void byte(uint8_t b) {
        block_[len_++] = b;
        // A sub-block's length is stored in one byte, so 255 is the most one block can hold.
        if (len_ == 255) flushBlock();
    }
    void flushBlock() {
        if (!len_) return;
        std::fputc(len_, f_);
        std::fwrite(block_, 1, len_, f_);
        len_ = 0;
    }
    std::FILE* f_;
    uint32_t acc_ = 0;
    int nbits_ = 0;
    uint8_t block_[255];
    int len_ = 0;
};

} // namespace

bool GifWriter::open(const char* path, int width, int height, const uint8_t* firstFrameRgb) {
    file_ = std::fopen(path, "wb");
    // On failure nothing is written and file_ stays null, so close() returns false.
    if (!file_) return false;
    width_ = width;
    height_ = height;
    // The palette must exist before the header is written, because the colour table follows right
    // after it.
    buildPalette(firstFrameRgb);
    std::fwrite("GIF89a", 1, 6, file_);
    put16(file_, width);
    put16(file_, height);
    std::fputc(0xF7, file_); // global colour table of 256 entries, 8 bits per channel
    // These are the background colour index and the pixel aspect byte, both 0.
    std::fputc(0, file_);
    std::fputc(0, file_);
    std::fwrite(palette_, 1, sizeof palette_, file_);
    // Loop forever.
    const uint8_t loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P',
                            'E',  '2',  '.',  '0', 3,   1,   0,   0,   0};
    std::fwrite(loop, 1, sizeof loop, file_);
    return true;
}

// Median cut over a 15-bit histogram: split the box with the widest channel at its weighted median.
void GifWriter::buildPalette(const uint8_t* rgb) {
    std::vector<uint32_t> count(1 << 15, 0);
    for (int i = 0; i < width_ * height_; ++i) ++count[bin(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2])];
    std::vector<Box> boxes(1);
    for (int c = 0; c < (1 << 15); ++c)
        if (count[c]) boxes[0].bins.push_back(c);
    auto channel = [](int c, int ch) { return (c >> (10 - 5 * ch)) & 31; };
    // Splitting goes on until there are 256 boxes, or until no box with two or more colours spans
    // more than zero on any channel.
    while (boxes.size() < 256) {
        int best = -1, bestSpan = 0, bestCh = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].bins.size() < 2) continue;
            for (int ch = 0; ch < 3; ++ch) {
                int lo = 31, hi = 0;
                for (int c : boxes[i].bins)
                    lo = std::min(lo, channel(c, ch)), hi = std::max(hi, channel(c, ch));
                if (hi - lo > bestSpan) best = (int)i, bestSpan = hi - lo, bestCh = ch;
            }
        }
        // No box can be split any more; palette entries past the last box are not written here.
        if (best < 0) break;
        std::vector<int>& bins = boxes[best].bins;
        std::sort(bins.begin(), bins.end(),
                  [&](int a, int b) { return channel(a, bestCh) < channel(b, bestCh); });
        uint64_t total = 0, run = 0;
        for (int c : bins) total += count[c];
        // cut stays between 1 and size - 1, so both halves get at least one colour. For counts 5,
        // 1, 1, 1 the total is 8, and 5 * 2 >= 8 stops at cut = 1.
        size_t cut = 1;
        for (; cut + 1 < bins.size(); ++cut) {
            run += count[bins[cut - 1]];
            if (run * 2 >= total) break;
        }
        Box upper{std::vector<int>(bins.begin() + cut, bins.end())};
        bins.resize(cut);
        boxes.push_back(std::move(upper));
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        uint64_t sum[3] = {}, n = 0;
        for (int c : boxes[i].bins) {
            // Each bin adds its cell's centre, value * 8 + 4, weighted by its pixel count.
            for (int ch = 0; ch < 3; ++ch) sum[ch] += (uint64_t)(channel(c, ch) * 8 + 4) * count[c];
            n += count[c];
        }
        for (int ch = 0; ch < 3; ++ch) palette_[i][ch] = (uint8_t)(n ? sum[ch] / n : 0);
    }
    lookup_.assign(1 << 15, 0);
    // The table covers all 32768 colours, not only those in the first frame, so every pixel of a
    // later frame finds an index.
    for (int c = 0; c < (1 << 15); ++c)
        lookup_[c] = (uint8_t)nearest(channel(c, 0) * 8 + 4, channel(c, 1) * 8 + 4, channel(c, 2) * 8 + 4);
}

int GifWriter::nearest(int r, int g, int b) const {
    int best = 0, bestD = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        const int dr = r - palette_[i][0], dg = g - palette_[i][1], db = b - palette_[i][2];
        // Squared distance weighted 2, 4, 1 for red, green and blue. The strict < keeps the lowest
        // index on a tie, and all 256 entries are compared, including any past the last box.
        const int d = 2 * dr * dr + 4 * dg * dg + db * db;
        if (d < bestD) bestD = d, best = i;
    }
    return best;
}

void GifWriter::addFrame(const uint8_t* rgb, int delayCentiseconds) {
    // The graphic control block carries the delay in hundredths of a second, low byte first.
    const uint8_t control[] = {
        0x21, 0xF9, 4, 0x04, (uint8_t)(delayCentiseconds & 0xff), (uint8_t)(delayCentiseconds >> 8), 0, 0};
    std::fwrite(control, 1, sizeof control, file_);
    // The image descriptor covers the full frame from (0, 0), with no local colour table and no
    // interlacing.
    std::fputc(0x2C, file_);
    put16(file_, 0);
    put16(file_, 0);
    put16(file_, width_);
    put16(file_, height_);
    std::fputc(0, file_);
    std::vector<uint8_t> indices((size_t)width_ * height_);
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = lookup_[bin(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2])];
    writeLzw(indices);
}

// Classic GIF LZW: 8-bit roots, codes grow to 12 bits, the table restarts with a clear code when full.
void GifWriter::writeLzw(const std::vector<uint8_t>& indices) {
    // Codes 256 and 257 follow the 8-bit roots, so free codes start at 258.
    constexpr int kClear = 256, kEnd = 257;
    std::fputc(8, file_);
    CodeStream out(file_);
    // next[code][byte] holds the code for that string extended by byte, or -1 if there is none;
    // the 4096 rows cover every 12-bit code.
    std::vector<std::array<int16_t, 256>> next(4096);
    auto reset = [&] {
        for (auto& n : next) n.fill(-1);
    };
    reset();
    int nextCode = 258, bits = 9;
    out.put(kClear, bits);
    // For an empty frame, prefix stays -1 and the loop never runs, so only the clear and end codes
    // are written.
    int prefix = indices.empty() ? -1 : indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const uint8_t k = indices[i];
        if (next[prefix][k] >= 0) {
            prefix = next[prefix][k];
            continue;
        }
        // The longest known string ends here, so its code is written, and while codes remain its
        // extension by k takes the next code.
        out.put(prefix, bits);
        if (nextCode < 4096) {
            next[prefix][k] = (int16_t)nextCode;
            if (nextCode++ == (1 << bits) && bits < 12) ++bits;
        } else {
            // Once all 4096 codes are taken, a clear code restarts the table at 9-bit width.
            out.put(kClear, bits);
            reset();
            nextCode = 258;
            bits = 9;
        }
        prefix = k;
    }
    if (prefix >= 0) out.put(prefix, bits);
    out.put(kEnd, bits);
    out.finish();
}

bool GifWriter::close() {
    if (!file_) return false;
    // 0x3B is the GIF trailer. file_ is cleared whatever fclose returns, so a second close()
    // returns false.
    std::fputc(0x3B, file_);
    const bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok;
}

} // namespace orvo::render
