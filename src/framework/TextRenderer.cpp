/*
 * Rasterises single-byte text with stb_truetype from two font files embedded in the binary, one
 * regular and one bold. Each bold-and-pixel-height pair gets a Sized entry holding its scale and
 * line metrics. Each byte drawn at that size gets a Glyph with its advance and coverage bitmap.
 * Both are made on first use and then kept. width, lineHeight and draw hold the same mutex around
 * all cache use, and std::map references stay valid while further entries are added.
 */
#include "TextRenderer.h"

#include "Bitmap.h"
#include "Resources.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// The bytes of the files named by ORVO_FONT_REGULAR and ORVO_FONT_BOLD, placed in the binary at
// build time.
ORVO_EMBED(orvo_font_regular, ORVO_FONT_REGULAR);
ORVO_EMBED(orvo_font_bold, ORVO_FONT_BOLD);

namespace orvo::text {

namespace {

struct Glyph {
    int width = 0, height = 0, xoff = 0, yoff = 0;
    int advance = 0;
    // Row-major, width * height bytes of 0-255 coverage; empty when stb returned no bitmap.
    std::vector<uint8_t> coverage;
};

struct Face {
    stbtt_fontinfo info{};
    // False when stb_truetype cannot read the font. Every metric then stays zero, so text measures
    // 0 wide and draws nothing.
    bool ok = false;
    explicit Face(const unsigned char* data) {
        ok = stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0));
    }
};

struct Sized {
    float scale = 0;
    int ascent = 0, lineHeight = 0;
    std::map<int, Glyph> glyphs;
};

std::mutex cacheMutex; // text may be measured off the interface thread by tools
Face& face(bool bold) {
    // Each face is parsed once, on the first call.
    static Face regular(orvo_font_regular), boldFace(orvo_font_bold);
    return bold ? boldFace : regular;
}

int pixelHeight(const Font& f) {
    // Negative heights are used as pixel sizes directly. Positive ones are scaled by 4/5, so 15
    // gives 12, and zero gives 11.
    return f.height < 0 ? -f.height : (f.height > 0 ? f.height * 4 / 5 : 11);
}

Sized& sized(const Font& f) {
    static std::map<std::pair<bool, int>, Sized> cache;
    auto key = std::make_pair(f.bold, pixelHeight(f));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // The entry is inserted before it is filled so the returned reference points into the map,
    // where it stays valid as more sizes are added.
    Sized& s = cache[key];
    Face& fc = face(f.bold);
    if (fc.ok) {
        s.scale = stbtt_ScaleForMappingEmToPixels(&fc.info, static_cast<float>(key.second));
        int ascent, descent, gap;
        stbtt_GetFontVMetrics(&fc.info, &ascent, &descent, &gap);
        // Rounded to the nearest pixel. descent is negative, so ascent - descent spans the full
        // height, without the line gap.
        s.ascent = static_cast<int>(ascent * s.scale + 0.5f);
        s.lineHeight = static_cast<int>((ascent - descent) * s.scale + 0.5f);
    }
    return s;
}

const Glyph& glyph(const Font& f, Sized& s, unsigned char ch) {
    auto it = s.glyphs.find(ch);
    if (it != s.glyphs.end()) return it->second;
    Glyph& g = s.glyphs[ch];
    Face& fc = face(f.bold);
    if (!fc.ok) return g;
    int advance, lsb;
    // The byte is used as the code point, which is the Latin-1 mapping.
    stbtt_GetCodepointHMetrics(&fc.info, ch, &advance, &lsb);
    g.advance = static_cast<int>(advance * s.scale + 0.5f);
    unsigned char* bmp =
        stbtt_GetCodepointBitmap(&fc.info, s.scale, s.scale, ch, &g.width, &g.height, &g.xoff, &g.yoff);
    if (bmp) {
        // Copied into the cache so the stb buffer can be freed at once.
        g.coverage.assign(bmp, bmp + static_cast<size_t>(g.width) * g.height);
        stbtt_FreeBitmap(bmp, nullptr);
    }
    return g;
}

} // namespace

int width(const Font& font, const std::string& str) {
    std::lock_guard<std::mutex> lock(cacheMutex);
    Sized& s = sized(font);
    int w = 0;
    // Advances are summed without kerning.
    for (unsigned char c : str) w += glyph(font, s, c).advance;
    return w;
}

int lineHeight(const Font& font) {
    std::lock_guard<std::mutex> lock(cacheMutex);
    return sized(font).lineHeight;
}

void draw(Bitmap& target, int x, int y, const Font& font, const std::string& str, int clipLeft, int clipTop,
          int clipRight, int clipBottom) {
    std::lock_guard<std::mutex> lock(cacheMutex);
    Sized& s = sized(font);
    // stb glyph offsets are relative to the baseline, with yoff negative above it.
    const int baseline = y + s.ascent;
    const int r = redOf(font.color), g = greenOf(font.color), b = blueOf(font.color);
    int penX = x;
    for (unsigned char c : str) {
        const Glyph& gl = glyph(font, s, c);
        for (int gy = 0; gy < gl.height; ++gy) {
            int py = baseline + gl.yoff + gy;
            if (py < clipTop || py >= clipBottom) continue;
            for (int gx = 0; gx < gl.width; ++gx) {
                int px = penX + gl.xoff + gx;
                if (px < clipLeft || px >= clipRight) continue;
                // Unhinted small text looks washed out: strengthen coverage so stems read as solid.
                int a = std::min(255, gl.coverage[static_cast<size_t>(gy) * gl.width + gx] * 4 / 3);
                // With the 4/3 boost and the cap, 96 becomes 128 and 192 becomes 255; zero
                // coverage leaves the pixel untouched.
                if (!a) continue;
                Color under = target.pixel(px, py);
                // Blends with rounding: a = 255 gives the font colour exactly, and a = 128 lands
                // about halfway between the two colours.
                auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
                target.setPixel(px, py,
                                rgb(mix(r, redOf(under)), mix(g, greenOf(under)), mix(b, blueOf(under))));
            }
        }
        penX += gl.advance;
    }
    if (font.underline) {
        // The underline is one pixel below the baseline and runs from x to where the pen stopped,
        // clipped like the glyphs.
        int uy = baseline + 1;
        if (uy >= clipTop && uy < clipBottom)
            for (int px = std::max(x, clipLeft); px < std::min(penX, clipRight); ++px)
                target.setPixel(px, uy, font.color);
    }
}

} // namespace orvo::text
