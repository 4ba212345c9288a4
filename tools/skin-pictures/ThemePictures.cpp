/*
 * Paints each built-in theme picture of the skin toolkit from vector shapes, in one of five looks.
 * drawThemePicture takes a Look of colours and corner settings for the picture's style. It then
 * dispatches on the item id to a painter that fills shapes onto a Surface and turns it into a
 * bitmap against the look's matte colour, either opaque or keyed. Most pictures are strips of
 * equal frames laid side by side, and each frame's width is the picture width divided by the frame
 * count. face, with faceTop and faceBottom, gives every button-like frame the same outline,
 * gradient and per-state shading.
 */
#include "ThemePictures.h"

#include "Painter.h"

#include <cmath>

namespace pictures {

namespace {

using orvo::skin::TskUIStyle;

struct Look {
    Col face0, face1;   // button face, top and bottom
    Col border;         // outline of faces
    Col accent;         // check marks, dots, progress
    Col title0, title1; // title bar, top and bottom
    Col titleGlyph;     // marks on title buttons
    Col groove;         // track bar and scroll track
    Col matte;          // what opaque pictures assume around them
    float radius;       // corner radius of faces
    bool pill;          // fully rounded buttons
    bool gloss;         // glassy highlight on the upper half
};

// Any style without its own case, BlueGlass included, falls through to the glassy blue look.
Look lookOf(TskUIStyle style) {
    switch (style) {
    case TskUIStyle::MacOS: // light aqua
        return {Col::hex(0xF4FAFF),
                Col::hex(0xBFDDF5),
                Col::hex(0x5E8DB8),
                Col::hex(0x2C8BE0),
                Col::hex(0xF1F5F9),
                Col::hex(0xCBD9E6),
                Col::hex(0x3F6B94),
                Col::hex(0xAFC6DA),
                Col::hex(0xF3F3F3),
                8,
                true,
                true};
    case TskUIStyle::WinXP: // blue and silver
        return {Col::hex(0xFFFFFF),
                Col::hex(0xDCDCD4),
                Col::hex(0x1F4E8C),
                Col::hex(0x2F6FD0),
                Col::hex(0x3D8DF2),
                Col::hex(0x0B4BC0),
                Col::hex(0xFFFFFF),
                Col::hex(0xB9C3CE),
                Col::hex(0xEFEBDE),
                3,
                false,
                false};
    case TskUIStyle::DeepBlue: // dark blue
        return {Col::hex(0xDCE6F5),
                Col::hex(0x9DB3D6),
                Col::hex(0x13264F),
                Col::hex(0x1C3D7A),
                Col::hex(0x2A4E8F),
                Col::hex(0x0B1E45),
                Col::hex(0xE6EEFA),
                Col::hex(0x8C9BB5),
                Col::hex(0xE8E8E8),
                2,
                false,
                false};
    case TskUIStyle::Protein: // warm orange
        return {Col::hex(0xFFF1DC),
                Col::hex(0xF7B154),
                Col::hex(0xA9540B),
                Col::hex(0xE8740C),
                Col::hex(0xFFA640),
                Col::hex(0xD1600A),
                Col::hex(0xFFFFFF),
                Col::hex(0xD8C3A8),
                Col::hex(0xFBFBFB),
                3,
                false,
                true};
    case TskUIStyle::BlueGlass: // glassy blue
    default:
        return {Col::hex(0xD9ECFF),
                Col::hex(0x6FA8E8),
                Col::hex(0x285A9E),
                Col::hex(0x2F78D8),
                Col::hex(0x6AA6EE),
                Col::hex(0x1C4F9A),
                Col::hex(0xFFFFFF),
                Col::hex(0xA9C1DB),
                Col::hex(0xE7E7E7),
                6,
                false,
                true};
    }
}

// titleButtons casts f % 3 straight to State, so Normal, Hover and Down must stay the first three
// values in this order.
enum class State { Normal, Hover, Down, Disabled };

Col faceTop(const Look& l, State s) {
    switch (s) {
    case State::Hover:
        return lighter(l.face0, 0.3f);
    // Down takes its top colour from the darkened bottom face colour, and faceBottom takes its
    // bottom colour from the darkened top one. The gradient is reversed, which makes the face look
    // pressed in.
    case State::Down:
        return darker(l.face1, 0.08f);
    case State::Disabled:
        return mix(l.face0, Col::hex(0xE6E6E6), 0.7f);
    default:
        return l.face0;
    }
}
Col faceBottom(const Look& l, State s) {
    switch (s) {
    case State::Hover:
        // Hover tints only the bottom toward the accent, by 0.18, while faceTop lightens the top,
        // so a hovered face keeps its gradient direction.
        return mix(l.face1, l.accent, 0.18f);
    case State::Down:
        return darker(l.face0, 0.12f);
    case State::Disabled:
        return mix(l.face1, Col::hex(0xD0D0D0), 0.7f);
    default:
        return l.face1;
    }
}

// A face: outline, gradient body, optional glassy highlight on the upper half.
void face(Surface& s, const Look& l, State st, float x0, float y0, float x1, float y1, float radius) {
    // The full shape is filled in the border colour first. The body then covers it inset by one
    // pixel with a radius one smaller, leaving a one-pixel outline.
    s.fill(roundRect(x0, y0, x1, y1, radius), solid(st == State::Disabled ? Col::hex(0xA8A8A8) : l.border));
    Gradient g{{{0, faceTop(l, st)}, {1, faceBottom(l, st)}}};
    s.fill(roundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius - 1), vertical(g, y0, y1));
    if (l.gloss && st != State::Disabled) {
        // The gloss is the inset face clipped to the part above 48% of the height. On a 20-pixel
        // face that is y below 9.6. A pressed face gets a weaker gloss, 0.25 against 0.55.
        const float mid = y0 + (y1 - y0) * 0.48f;
        s.fill(intersect(roundRect(x0 + 2, y0 + 1.5f, x1 - 2, y1 - 1, radius - 1.5f),
                         [mid](float, float y) { return y - mid; }),
               solid(Col::hex(0xFFFFFF)), st == State::Down ? 0.25f : 0.55f);
    }
}

// Both kinds of bitmap are built against the same matte colour. keyed only chooses which
// conversion runs.
orvo::Bitmap finish(const Surface& s, bool keyed, Col matte) {
    return keyed ? s.toKeyedBitmap(matte) : s.toBitmap(matte);
}

orvo::Bitmap button(const Look& l, TskUIStyle style, int w, int h) {
    Surface s(w, h);
    // Three frames, Normal, Hover and Down, share the width. For w = 90, fw = 30 and the faces
    // start at x 0, 30 and 60. When w is not a multiple of 3, the leftover right columns get no
    // face.
    const int fw = w / 3;
    const State states[] = {State::Normal, State::Hover, State::Down};
    for (int f = 0; f < 3; ++f) {
        const float x0 = f * fw;
        // A pill look uses half the height as the radius, so the ends are fully round.
        face(s, l, states[f], x0, 0, x0 + fw, h, l.pill ? h / 2.f : l.radius);
    }
    // Only the MacOS and BlueGlass buttons are keyed. The other styles give opaque button strips.
    const bool keyed = style == TskUIStyle::MacOS || style == TskUIStyle::BlueGlass;
    return finish(s, keyed, l.matte);
}

Distance checkMark(float x, float y, float size) {
    // The mark's coordinates are in tenths of the box side, so the tick scales with the box. It is
    // two capsules that meet at (4.2, 7.4).
    const float k = size / 10.f;
    return unite(capsule(x + 2.2f * k, y + 5.2f * k, x + 4.2f * k, y + 7.4f * k, 0.95f * k),
                 capsule(x + 4.2f * k, y + 7.4f * k, x + 8.0f * k, y + 2.6f * k, 0.95f * k));
}

// Four frames: checked, unchecked, checked disabled, unchecked disabled.
orvo::Bitmap checkFrames(const Look& l, int w, int h, bool round, float boxScale = 1.f) {
    Surface s(w, h);
    const int fw = w / 4;
    for (int f = 0; f < 4; ++f) {
        // Frames 0 and 2 are checked, and frames 2 and 3 are disabled, which gives the order the
        // comment above lists.
        const bool checked = f == 0 || f == 2, disabled = f >= 2;
        // The box is square, sized by the smaller of frame width and height, then scaled and
        // shrunk by one pixel. With fw = h = 13 and scale 1, side is 12 and frame 1's box starts
        // at x = 13.5. Item 34 passes 1.05, which gives 12.65.
        const float side = std::min(fw, h) * boxScale - 1;
        const float x0 = f * fw + (fw - side) / 2, y0 = (h - side) / 2;
        const State st = disabled ? State::Disabled : State::Normal;
        if (round) {
            // A radio frame is a bordered circle whose body gradient starts lighter than the face
            // top. A checked one adds a dot of 0.42 times the radius.
            const float cx = x0 + side / 2, cy = y0 + side / 2, r = side / 2;
            s.fill(circle(cx, cy, r), solid(disabled ? Col::hex(0xA8A8A8) : l.border));
            Gradient g{{{0, lighter(faceTop(l, st), 0.5f)}, {1, faceBottom(l, st)}}};
            s.fill(circle(cx, cy, r - 1), vertical(g, y0, y0 + side));
            if (checked)
                s.fill(circle(cx, cy, r * 0.42f),
                       solid(disabled ? Col::hex(0x9A9A9A) : darker(l.accent, 0.1f)));
        } else {
            // A check box frame is a rounded square with a corner radius of 2.5, inset by one
            // pixel to 1.5. The body gradient is lightened at the top and mixed toward white at
            // the bottom.
            s.fill(roundRect(x0, y0, x0 + side, y0 + side, 2.5f),
                   solid(disabled ? Col::hex(0xA8A8A8) : l.border));
            Gradient g{
                {{0, lighter(faceTop(l, st), 0.6f)}, {1, mix(faceBottom(l, st), Col::hex(0xFFFFFF), 0.35f)}}};
            s.fill(roundRect(x0 + 1, y0 + 1, x0 + side - 1, y0 + side - 1, 1.5f), vertical(g, y0, y0 + side));
            if (checked)
                s.fill(checkMark(x0, y0, side),
                       solid(disabled ? Col::hex(0x9A9A9A) : darker(l.accent, 0.15f)));
        }
    }
    // Check boxes are drawn opaque, radio buttons keyed.
    return round ? s.toKeyedBitmap(l.matte) : s.toBitmap(l.matte);
}

// Glyphs of the title buttons, drawn in a box of the given size.
Distance titleGlyph(int kind, float x0, float y0, float size) {
    // Glyph coordinates are tenths of the box size, measured from its centre. kind follows the
    // frame order of titleButtons.
    const float k = size / 10.f, cx = x0 + size / 2, cy = y0 + size / 2;
    switch (kind) {
    case 0: // close
        return unite(capsule(cx - 2.6f * k, cy - 2.6f * k, cx + 2.6f * k, cy + 2.6f * k, 0.9f * k),
                     capsule(cx - 2.6f * k, cy + 2.6f * k, cx + 2.6f * k, cy - 2.6f * k, 0.9f * k));
    case 1: // maximise
        return subtract(roundRect(cx - 3.2f * k, cy - 3 * k, cx + 3.2f * k, cy + 3 * k, 0.5f),
                        roundRect(cx - 2.2f * k, cy - 1.2f * k, cx + 2.2f * k, cy + 2 * k, 0.3f));
    case 2: // restore
        return unite(subtract(roundRect(cx - 3.4f * k, cy - 1 * k, cx + 1.6f * k, cy + 3.4f * k, 0.4f),
                              roundRect(cx - 2.4f * k, cy + 0.4f * k, cx + 0.6f * k, cy + 2.4f * k, 0.3f)),
                     subtract(roundRect(cx - 1.6f * k, cy - 3.4f * k, cx + 3.4f * k, cy + 1 * k, 0.4f),
                              roundRect(cx - 2.6f * k, cy - 2.4f * k, cx + 2.4f * k, cy + 0.2f * k, 0.3f)));
    case 3: // minimise
        return capsule(cx - 2.8f * k, cy + 2.2f * k, cx + 2.8f * k, cy + 2.2f * k, 0.9f * k);
    case 4: // help
        return unite(subtract(circle(cx, cy - 1.2f * k, 2.6f * k), circle(cx, cy - 1.2f * k, 1.3f * k)),
                     circle(cx, cy + 3.2f * k, 0.9f * k));
    default: // roll up
        return polygon({{cx - 3 * k, cy + 1.8f * k}, {cx + 3 * k, cy + 1.8f * k}, {cx, cy - 2 * k}});
    }
}

orvo::Bitmap titleButtons(const Look& l, TskUIStyle style, int w, int h) {
    Surface s(w, h);
    // 18 frames make six glyph kinds times three states. For frame f = 7, kind is 7 / 3 = 2
    // (restore) and the state is 7 % 3 = 1, Hover.
    const int fw = w / 18;
    // Here Protein and BlueGlass are keyed, a different pair from the one used for plain buttons.
    const bool keyed = style == TskUIStyle::Protein || style == TskUIStyle::BlueGlass;
    for (int f = 0; f < 18; ++f) {
        const int kind = f / 3;
        const State st = static_cast<State>(f % 3);
        const float x0 = f * fw + 0.5f, x1 = (f + 1) * fw - 0.5f;
        // In every style but MacOS the close button gets fixed red colours. In WinXP, DeepBlue and
        // BlueGlass the other buttons take the title bar's colours, so they sit in the bar. MacOS
        // and Protein keep the look's normal faces for them.
        const bool redClose = kind == 0 && style != TskUIStyle::MacOS;
        Look tinted = l;
        if (redClose)
            tinted.face0 = Col::hex(0xF29A86), tinted.face1 = Col::hex(0xC8381E),
            tinted.border = Col::hex(0x7A1F10);
        else if (style == TskUIStyle::WinXP || style == TskUIStyle::DeepBlue ||
                 style == TskUIStyle::BlueGlass)
            tinted.face0 = lighter(l.title0, 0.35f), tinted.face1 = l.title1,
            tinted.border = darker(l.title1, 0.3f);
        // On MacOS each button is a square of side fw − 1, centred vertically, with radius fw / 2,
        // so it becomes a round button. Other styles fill the full height with a slightly larger
        // radius than the look's.
        if (style == TskUIStyle::MacOS)
            face(s, tinted, st, x0, 0.5f + (h - fw) / 2.f, x1, 0.5f + (h - fw) / 2.f + fw - 1, fw / 2.f);
        else
            face(s, tinted, st, x0, 0.5f, x1, h - 0.5f, l.radius + 1);
        const Col mark = style == TskUIStyle::MacOS ? l.titleGlyph : Col::hex(0xFFFFFF);
        // The glyph box is 90% of the smaller of frame width and height, centred in the frame.
        const float size = std::min(fw, h) * 0.9f;
        s.fill(titleGlyph(kind, f * fw + (fw - size) / 2, (h - size) / 2, size), solid(mark));
    }
    // The matte is the middle of the title gradient, so smoothed edges blend into the bar behind
    // the buttons.
    Col matte = mix(l.title0, l.title1, 0.5f);
    return finish(s, keyed, matte);
}

// Title bar pieces: `part` 0 left, 1 middle, 2 right. Round corners are see-through.
orvo::Bitmap titlePart(const Look& l, TskUIStyle style, int part, int w, int h) {
    Surface s(w, h);
    Gradient g{{{0, lighter(l.title0, 0.25f)}, {0.5f, l.title0}, {1, l.title1}}};
    float corner = 0;
    if (style == TskUIStyle::WinXP) corner = 8;
    if (style == TskUIStyle::BlueGlass) corner = 7;
    // The middle and right pieces start 40 pixels left of the picture, and the middle and left
    // pieces end 40 pixels past it. The bar is also drawn 20 pixels taller than h. This pushes
    // every unwanted rounded corner out of the picture, so only the left piece shows a left corner
    // and only the right piece a right one, and no bottom corner shows.
    const float x0 = part == 0 ? 0 : -40, x1 = part == 2 ? w : w + 40;
    s.fill(roundRect(x0, 0, x1, h + 20, corner), vertical(g, 0, h));
    if (l.gloss)
        s.fill(intersect(roundRect(x0 + 1, 1, x1 - 1, h + 20, corner),
                         [h](float, float y) { return y - h * 0.45f; }),
               solid(Col::hex(0xFFFFFF)), 0.28f);
    if (style == TskUIStyle::MacOS) // fine pinstripes
        for (int y = 1; y < h; y += 2) s.fillRect(0, y, w, y + 1, Col::hex(0xFFFFFF), 0.25f);
    if (style == TskUIStyle::Protein && part == 0) // warm ribbons fading into the bar
        for (int i = 0; i < 6; ++i) {
            // Six slanted ribbons start 22 pixels apart from x = 40. Each leans left by h over the
            // bar's height, and each is fainter than the one before, from 0.22 down to about 0.04.
            const float x = 40.f + i * 22.f;
            s.fill(polygon({{x, 0}, {x + 10, 0}, {x + 10 - h, float(h)}, {x - h, float(h)}}),
                   solid(Col::hex(0xFFE0B0)), 0.22f * (1 - i / 6.f));
        }
    if (style == TskUIStyle::DeepBlue) s.fillRect(0, h - 1, w, h, Col::hex(0x061330));
    // A one-pixel light line runs along the top. It is left off only for a middle piece of 2
    // pixels width or less.
    if (part != 1 || w > 2) s.fillRect(0, 0, w, 1, lighter(l.title0, 0.5f), 0.6f);
    // Only the styles with round corners, WinXP (8) and BlueGlass (7), give keyed title pieces.
    return finish(s, corner > 0, l.matte);
}

orvo::Bitmap progress(const Look& l, TskUIStyle style, int w, int h) {
    Surface s(w, h);
    Gradient g{{{0, lighter(l.accent, 0.55f)}, {0.5f, l.accent}, {1, darker(l.accent, 0.2f)}}};
    // WinXP ignores the accent and draws a green bar against white. It stops one pixel short of
    // the right edge.
    if (style == TskUIStyle::WinXP) {
        Gradient green{{{0, Col::hex(0xD2F5C8)}, {0.5f, Col::hex(0x3FC33B)}, {1, Col::hex(0x2A9E25)}}};
        s.fill(roundRect(0, 0, w - 1, h, 0), vertical(green, 0, h));
        return s.toBitmap(Col::hex(0xFFFFFF));
    }
    s.fill(roundRect(0, 0, w, h, 0), vertical(g, 0, h));
    if (style == TskUIStyle::MacOS) // candy stripes
        s.fill(polygon({{0, 0}, {5, 0}, {5 - h * 0.6f, float(h)}, {-h * 0.6f, float(h)}}),
               solid(Col::hex(0xFFFFFF)), 0.35f);
    return s.toBitmap(l.matte);
}

orvo::Bitmap trackBar(const Look& l, int w, int h) {
    Surface s(w, h);
    // The groove is fully rounded at half the height. The inner fill is inset one pixel, but only
    // half a pixel at the bottom when h is 4 or less, so a thin track keeps some body.
    const float r = h / 2.f;
    s.fill(roundRect(0.5f, 0, w - 0.5f, h, r), solid(darker(l.groove, 0.35f)));
    Gradient g{{{0, darker(l.groove, 0.15f)}, {1, lighter(l.groove, 0.55f)}}};
    s.fill(roundRect(1.5f, 1, w - 1.5f, h - (h > 4 ? 1 : 0.5f), r - 1), vertical(g, 0, h));
    return s.toKeyedBitmap(l.matte);
}

// A pointer-shaped knob; `vertical` points to the right instead of down.
orvo::Bitmap slider(const Look& l, int w, int h, bool pointRight) {
    Surface s(w, h);
    Distance shape;
    if (!pointRight) {
        // The body runs down to the shoulder, 0.55 × w above the bottom, and a triangle from just
        // above the shoulder ends in the tip at the bottom centre. The right-pointing branch
        // mirrors this with w and h swapped.
        const float tip = h - 0.5f, shoulder = h - w * 0.55f;
        shape = unite(roundRect(0.5f, 0.5f, w - 0.5f, shoulder + 1, 2.5f),
                      polygon({{0.5f, shoulder - 1}, {w - 0.5f, shoulder - 1}, {w / 2.f, tip}}));
    } else {
        const float tip = w - 0.5f, shoulder = w - h * 0.55f;
        shape = unite(roundRect(0.5f, 0.5f, shoulder + 1, h - 0.5f, 2.5f),
                      polygon({{shoulder - 1, 0.5f}, {shoulder - 1, h - 0.5f}, {tip, h / 2.f}}));
    }
    s.fill(shape, solid(l.border));
    Gradient g{{{0, lighter(l.face0, 0.4f)}, {1, l.face1}}};
    // Adding 1 to the distance shrinks the shape by one pixel, so the border fill stays visible as
    // an outline. The gloss shrinks it by 1.5.
    s.fill([shape](float x, float y) { return shape(x, y) + 1.f; },
           pointRight ? horizontal(g, 0, float(w)) : vertical(g, 0, float(h)));
    if (l.gloss)
        s.fill([shape](float x, float y) { return shape(x, y) + 1.5f; }, solid(Col::hex(0xFFFFFF)), 0.25f);
    return s.toKeyedBitmap(l.matte);
}

Distance arrow(int direction, float cx, float cy, float size) {
    // a is half the triangle's long side and b half its depth, both as shares of size. All four
    // directions share the same centre.
    const float a = size * 0.5f, b = size * 0.3f;
    switch (direction) {
    case 0:
        return polygon({{cx - a, cy + b}, {cx + a, cy + b}, {cx, cy - b}}); // up
    case 1:
        return polygon({{cx - a, cy - b}, {cx + a, cy - b}, {cx, cy + b}}); // down
    case 2:
        return polygon({{cx + b, cy - a}, {cx + b, cy + a}, {cx - b, cy}}); // left
    default:
        return polygon({{cx - b, cy - a}, {cx - b, cy + a}, {cx + b, cy}}); // right
    }
}

// Frames of arrow buttons: for each direction given, the states given.
orvo::Bitmap arrowButtons(const Look& l, int w, int h, std::initializer_list<int> directions,
                          std::initializer_list<State> states) {
    Surface s(w, h);
    // Frames go through every state for the first direction, then every state for the next. Item
    // 32 gives six frames: up Normal, Hover, Down, then down the same. Item 38 gives four: left
    // Normal, Hover, then right Normal, Hover.
    const int frames = static_cast<int>(directions.size() * states.size());
    const int fw = w / frames;
    int f = 0;
    for (int d : directions)
        for (State st : states) {
            const float x0 = f * fw;
            // The corner radius is capped at 3, so small arrow frames stay square-ish even in
            // round looks.
            face(s, l, st, x0 + 0.5f, 0.5f, x0 + fw - 0.5f, h - 0.5f, std::min(l.radius, 3.f));
            s.fill(arrow(d, x0 + fw / 2.f, h / 2.f, std::min(fw, h) * 0.42f), solid(darker(l.border, 0.2f)));
            ++f;
        }
    return s.toBitmap(l.matte);
}

orvo::Bitmap scrollThumb(const Look& l, int w, int h) {
    Surface s(w, h);
    const int fw = w / 3;
    const State states[] = {State::Normal, State::Hover, State::Down};
    for (int f = 0; f < 3; ++f) {
        const float x0 = f * fw;
        // Each frame is first filled with the lightened groove colour, so the thumb's rounded
        // corners show the track and not the matte.
        s.fillRect(f * fw, 0, (f + 1) * fw, h, lighter(l.groove, 0.6f));
        face(s, l, states[f], x0 + 0.5f, 0.5f, x0 + fw - 0.5f, h - 0.5f, std::min(l.radius, 3.f));
        for (int k = -1; k <= 1; ++k) // grip
            s.fillRect(int(x0) + 3, h / 2 + 2 * k, int(x0) + fw - 3, h / 2 + 2 * k + 1,
                       darker(l.border, 0.1f), 0.5f);
    }
    return s.toBitmap(l.matte);
}

orvo::Bitmap tab(const Look& l, int w, int h) {
    Surface s(w, h);
    // The radius is at most 4 and at most a third of the width. The outline runs r + 2 pixels
    // below the picture, so only the top corners are round.
    const float r = std::min(4.f, w / 3.f);
    s.fill(roundRect(0.5f, 0.5f, w - 0.5f, h + r + 2, r), solid(l.border));
    // The body fades into the matte at the bottom, which makes the open tab merge with the page
    // below it.
    Gradient g{{{0, lighter(l.face0, 0.5f)}, {1, l.matte}}};
    s.fill(roundRect(1.5f, 1.5f, w - 1.5f, h + r + 2, r - 1), vertical(g, 0, float(h)));
    return s.toKeyedBitmap(l.matte);
}

orvo::Bitmap tabLine(const Look& l, int w, int h) {
    Surface s(w, h);
    s.fillRect(0, 0, w, h, l.matte);
    s.fillRect(0, 0, w, 1, l.border);
    // A second, near-white row under the border line is drawn only when the picture is taller than
    // 2 pixels.
    if (h > 2) s.fillRect(0, 1, w, 2, Col::hex(0xFFFFFF), 0.8f);
    return s.toBitmap(l.matte);
}

orvo::Bitmap sideHandle(const Look& l, int w, int h) {
    Surface s(w, h);
    Gradient g{{{0, lighter(l.title0, 0.3f)}, {1, l.title1}}};
    s.fill(roundRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, 2), solid(darker(l.title1, 0.25f)));
    s.fill(roundRect(1.5f, 1.5f, w - 1.5f, h - 1.5f, 1.5f), horizontal(g, 0, float(w)));
    // Seven light ridges sit 3 pixels apart, centred on the middle row.
    for (int k = -3; k <= 3; ++k)
        s.fillRect(2, h / 2 + 3 * k, w - 2, h / 2 + 3 * k + 1, Col::hex(0xFFFFFF), 0.55f);
    return s.toBitmap(l.matte);
}

orvo::Bitmap sideBar(const Look& l, int w, int h) {
    Surface s(w, h);
    Gradient g{{{0, lighter(l.title0, 0.3f)}, {0.5f, l.title0}, {1, l.title1}}};
    // The bar runs 5 pixels past both sides, so no edge of the fill lands inside the picture.
    s.fill(roundRect(-5, 0, w + 5, h, 0), vertical(g, 0, float(h)));
    return s.toBitmap(l.matte);
}

} // namespace

orvo::Bitmap drawThemePicture(const orvo::skin::BuiltInPicture& p) {
    const Look l = lookOf(p.style);
    const int w = p.width, h = p.height;
    // Every item id not listed here, including ones with no theme picture, is drawn as a side bar.
    switch (p.itemId) {
    case 1:
        return button(l, p.style, w, h);
    case 3:
        return checkFrames(l, w, h, false);
    case 4:
        return checkFrames(l, w, h, true);
    case 5:
        return titleButtons(l, p.style, w, h);
    case 10:
        return titlePart(l, p.style, 0, w, h);
    case 11:
        return titlePart(l, p.style, 1, w, h);
    case 12:
        return titlePart(l, p.style, 2, w, h);
    case 24:
        return progress(l, p.style, w, h);
    case 28:
        return trackBar(l, w, h);
    case 29:
        return slider(l, w, h, false);
    case 30:
        return slider(l, w, h, true);
    case 32:
        return arrowButtons(l, w, h, {0, 1}, {State::Normal, State::Hover, State::Down});
    case 33:
        return scrollThumb(l, w, h);
    case 34:
        // Item 34 reuses the square check frames with the box 5% larger than the frame.
        return checkFrames(l, w, h, false, 1.05f);
    case 38:
        return arrowButtons(l, w, h, {2, 3}, {State::Normal, State::Hover});
    case 39:
        return tab(l, w, h);
    case 40:
        return tabLine(l, w, h);
    case 41:
        return sideHandle(l, w, h);
    default:
        return sideBar(l, w, h);
    }
}

} // namespace pictures
