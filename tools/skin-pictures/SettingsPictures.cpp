/*
 * Paints the settings window's skin, its control pictures and the program's water-drop icon.
 * drawSettingsPictures paints one shared base, copies it for the main skin with all four tabs
 * drawn selected and every button at rest, and copies it again for each tab look and button state,
 * cropping just that control's area. The skin and the crops are flattened onto kBodyTop.
 * finishSkin then cuts the rounded outline by setting outside pixels to fuchsia and tracing
 * kBorder along the edge. Each bitmap is returned paired with a .png name.
 */
#include "SettingsPictures.h"

#include "Painter.h"

#include <cmath>

namespace pictures {

namespace {

// Skin size in pixels; kept, the areas and every coordinate below assume it.
constexpr int W = 679, H = 398;

// Water colours of the settings window.
const Col kBorder = Col::hex(0x2B6A90);
const Col kBodyTop = Col::hex(0xEAF4FA), kBodyBottom = Col::hex(0xD7E8F2);
const Col kTitleTop = Col::hex(0x4DB4E2), kTitleMid = Col::hex(0x2389C6), kTitleBottom = Col::hex(0x15679F);
const Col kPage = Col::hex(0xF3F3F3); // the pages' panel colour
const Col kFrame = Col::hex(0x8FB3CC);
const Col kAqua = Col::hex(0x1E8ACB), kDeep = Col::hex(0x17527E);

// The rounded outline: which pixels belong to the window.
bool kept(int x, int y) {
    // Rows 0 and H-1 are dropped whole. Rows 1 and H-2 lose three pixels at each side and rows 2
    // and H-3 lose two, which cuts the corners. All other rows lose one column at each side.
    if (y < 1 || y > H - 2) return false;
    if (y == 1 || y == H - 2) return x >= 3 && x <= W - 4;
    if (y == 2 || y == H - 3) return x >= 2 && x <= W - 3;
    return x >= 1 && x <= W - 2;
}

float titleEdge(float x) {
    // Two sine waves around y=27 ripple the title bar's lower edge by at most 2.4 pixels either
    // way.
    return 27.f + 1.6f * std::sin(x / 38.f) + 0.8f * std::sin(x / 13.f + 1.f);
}

struct Area {
    int x, y, w, h;
};
// Screen rectangles of the controls. Each also serves as the crop area for that control's state
// pictures.
const Area kMin{599, 2, 25, 17}, kClose{624, 2, 43, 17}, kHome{25, 367, 24, 24}, kMail{59, 367, 24, 24},
    kRun{518, 352, 135, 37};
Area tabArea(int k) {
    // Tabs stack down the right side 60 pixels apart: tab 2 starts at y=223.
    return {483, 103 + 60 * k, 194, 60};
}

void drop(Surface& s, float cx, float cy, float r, const Paint& paint, float opacity = 1.f) {
    // A drop is a circle joined to a triangle whose apex is 2.5 radii above the centre; its base
    // corners lie about on the circle. The fill box reaches the apex plus a 2-pixel margin for
    // antialiasing.
    s.fillIn(int(cx - r - 2), int(cy - 2.6f * r - 2), int(cx + r + 2), int(cy + r + 2),
             unite(circle(cx, cy, r), polygon({{cx - r * 0.93f, cy - r * 0.35f},
                                               {cx, cy - 2.5f * r},
                                               {cx + r * 0.93f, cy - r * 0.35f}})),
             paint, opacity);
}

// The banner the title preview ripples: a sea under an evening sky, with lines and highlights that
// show the water moving.
void drawBannerScene(Surface& s) {
    // The banner's inner box: sky from top to horizon, sea from horizon to bottom.
    const int top = 31, horizon = 68, bottom = 97, left = 10, right = 572;
    // A distance of -1 everywhere means full coverage, so the whole box gets the sky gradient.
    s.fillIn(
        left, top, right, horizon, [](float, float) { return -1.f; },
        vertical({{{0, Col::hex(0x7FC3E6)}, {0.7f, Col::hex(0xBFE3F2)}, {1, Col::hex(0xF6E7C1)}}}, top,
                 horizon));
    // Sun with a soft glow, low over the sea.
    const float sunX = 468, sunY = 60;
    // A wide, 45%-opaque disc gives the glow, and the smaller opaque disc drawn next is the sun
    // itself.
    s.fillIn(420, top, 520, horizon, circle(sunX, sunY, 22), solid(Col::hex(0xFFF4D6)), 0.45f);
    s.fillIn(440, top, 500, horizon, circle(sunX, sunY, 11), solid(Col::hex(0xFFE08A)));
    // Distant hills along the horizon.
    s.fillIn(
        left, 50, right, horizon + 1,
        [](float x, float y) {
            // The distance is the ridge height minus y, negative below the ridge, so the hills
            // fill downward from a wavy line about 5.5 pixels above the horizon. The sea painted
            // next covers them from the horizon row down.
            return (horizon - 5.5f - 4.f * std::sin(x / 47.f) - 2.5f * std::sin(x / 17.f + 2.f)) - y;
        },
        solid(Col::hex(0x3B7C8F)), 0.85f);
    s.fillIn(
        left, horizon, right, bottom, [](float, float) { return -1.f; },
        vertical({{{0, Col::hex(0x3A96C4)}, {1, Col::hex(0x0F4E7A)}}}, horizon, bottom));
    // Wave lines, closer together toward the horizon.
    for (int k = 0; k < 9; ++k) {
        // The gap between lines grows by 0.9 pixel per line: k=0 sits at 70, k=1 at 72.45 and k=2
        // at 75.8, so the lines crowd toward the horizon.
        const float y0 = horizon + 2.f + k * (2.f + k * 0.45f);
        s.fillIn(
            left, horizon, right, bottom,
            [y0, k](float x, float y) {
                // The distance is measured from a sine curve with a half width of 0.35+0.05k, so
                // lower lines are thicker and, from the opacity, a little stronger.
                return std::fabs(y - y0 - 0.9f * std::sin(x / (9.f + 2.f * k) + k)) - 0.35f - 0.05f * k;
            },
            solid(Col::hex(0xD8F1FB)), 0.28f + 0.02f * k);
    }
    // The sun's path on the water.
    for (int k = 0; k < 8; ++k) {
        // Eight short capsules, 3.4 pixels apart, widen by 2.2 pixels per side and fade by 0.06
        // with each step down from the horizon.
        const float y = horizon + 2.5f + k * 3.4f, half = 5.f + k * 2.2f;
        s.fillIn(int(sunX - half - 2), int(y - 2), int(sunX + half + 2), int(y + 2),
                 capsule(sunX - half, y, sunX + half, y, 0.8f), solid(Col::hex(0xFFE9A8)), 0.75f - k * 0.06f);
    }
    // A dark copy 2 pixels right and down at 35% opacity is the shadow under the white title drawn
    // next.
    s.text(30, 36, "Orvo Duzada", 26, true, Col::hex(0x0C3F63), 0.35f);
    s.text(28, 34, "Orvo Duzada", 26, true, Col::hex(0xFFFFFF));
    s.text(31, 71, "Your desktop, a water surface", 13, false, Col::hex(0xEAF7FD));
}

// Everything but the tabs and the buttons.
void drawBase(Surface& s) {
    // The whole surface first gets the body gradient, from kBodyTop at y=30 to kBodyBottom at the
    // foot. Everything else is blended over it.
    s.fill([](float, float) { return -1.f; }, vertical({{{0, kBodyTop}, {1, kBodyBottom}}}, 30, H));
    // A quiet swell along the foot of the window.
    for (int band = 0; band < 3; ++band) {
        // Three faint bands 9 pixels apart, each filled downward from a sine crest, with shorter
        // wavelengths for later bands.
        const float base = H - 40.f + band * 9;
        s.fillIn(
            0, H - 60, W, H,
            [base, band](float x, float y) { return base + 4 * std::sin(x / (60.f - band * 9) + band) - y; },
            solid(Col::hex(0xC4DCEB)), 0.22f);
    }
    // Title bar with a wavy lower edge and a glassy top half.
    s.fillIn(
        0, 0, W, 34, [](float x, float y) { return y - titleEdge(x); },
        vertical({{{0, kTitleTop}, {0.55f, kTitleMid}, {1, kTitleBottom}}}, 0, 30));
    // The top 13 rows are brightened with 16% white to give the title bar its glassy half.
    s.fillIn(
        0, 0, W, 16, [](float, float y) { return y - 13.f; }, solid(Col::hex(0xFFFFFF)), 0.16f);
    // A line about 1.2 pixels thick, 0.8 pixel below the wavy edge, highlights it in white.
    s.fillIn(
        0, 20, W, 34, [](float x, float y) { return std::fabs(y - titleEdge(x) - 0.8f) - 0.6f; },
        solid(Col::hex(0xFFFFFF)), 0.7f);
    // The drop is drawn at radius 5.2, so its apex is near y=4 and its bottom near 22, the span
    // its gradient covers.
    drop(s, 18, 17, 5.2f, vertical({{{0, Col::hex(0xFFFFFF)}, {1, Col::hex(0xBFE6FA)}}}, 4, 22));
    // As in the banner, a 35% dark copy one pixel off sits under the white title.
    s.text(31, 5, "Orvo Duzada", 14, true, Col::hex(0x0C3F63), 0.35f);
    s.text(30, 4, "Orvo Duzada", 14, true, Col::hex(0xFFFFFF));

    // Frame of the title banner, with a soft shadow.
    s.fillIn(8, 29, 576, 101, roundRect(9.5f, 31.5f, 573.5f, 99.5f, 3), solid(Col::hex(0x1D4F73)), 0.12f);
    // The frame box is one pixel larger on each side than the banner box below, leaving a
    // one-pixel kFrame border around the scene.
    s.fillIn(8, 29, 576, 100, roundRect(9, 30, 573, 98, 2), solid(kFrame));
    s.fillIn(10, 31, 572, 97, roundRect(10, 31, 572, 97, 1),
             vertical({{{0, Col::hex(0x5FB8E0)}, {1, Col::hex(0x1B6C9E)}}}, 31, 97));
    drawBannerScene(s);
    // Emblem beside the banner: a drop falling into rings.
    const float ex = 623, ey = 76;
    // Three ellipses share the emblem centre, each with radii 12 and 3 larger than the last and
    // 0.15 fainter. The normalized offset is scaled by ry, making the lines about 1.4 pixels thick
    // at top and bottom.
    for (int ring = 0; ring < 3; ++ring) {
        const float rx = 16.f + ring * 12, ry = 4.5f + ring * 3;
        s.fillIn(
            570, 55, 678, 100,
            [=](float x, float y) {
                const float d = std::hypot((x - ex) / rx, (y - ey) / ry);
                return std::fabs(d - 1.f) * ry - 0.7f;
            },
            solid(kAqua), 0.55f - ring * 0.15f);
    }
    // Centre 56 with radius 10 puts the apex at 31 and the bottom at 66, the span the gradient
    // covers.
    drop(s, ex, 56, 10, vertical({{{0, Col::hex(0x8FD6F5)}, {0.6f, kAqua}, {1, kDeep}}}, 30, 66));
    // A short white streak left of the drop's centre is its highlight.
    s.fillIn(600, 30, 650, 66, capsule(ex - 4.5f, 50, ex - 3.5f, 58, 1.6f), solid(Col::hex(0xFFFFFF)), 0.65f);

    // The page area: a light sheet framed in blue-grey; its right edge is where the tabs attach.
    s.fillIn(0, 95, W, 360, roundRect(9, 103, 484, 351, 2), solid(kFrame));
    // The sheet sits one pixel inside the kFrame box, leaving a one-pixel frame.
    s.fillIn(0, 95, W, 360, roundRect(10, 104, 483, 350, 1), solid(kPage));
    // Column 482 belongs to the sheet, so a selected tab joins it without a seam.
    s.fillRect(482, 104, 483, 350, kPage);

    s.text(96, 373, "Orvo Duzada 2.0", 12, false, Col::hex(0x5E85A1));
}

void cardShape(Surface& s, const Area& a, const Paint& fill, Col border, bool openLeft) {
    // Cards span 186 pixels from the area's left and rows 3 to 57. An open-left card starts 6
    // pixels early, so its left corners fall outside the fill box and are clipped, leaving it
    // square where it meets the sheet.
    const float x0 = openLeft ? a.x - 6.f : a.x, y0 = a.y + 3, x1 = a.x + 186, y1 = a.y + 57;
    // The border is filled first, then the face one pixel inside with a radius one smaller,
    // leaving a one-pixel outline.
    s.fillIn(a.x, a.y, a.x + a.w, a.y + a.h, roundRect(x0, y0, x1, y1, 7), solid(border));
    s.fillIn(a.x, a.y, a.x + a.w, a.y + a.h, roundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 6), fill);
}

Distance tabIcon(int k, float x, float y) { // 24 x 24 box at (x, y)
    // Shapes are built in a 24-pixel box around (cx, cy), and each case returns a single Distance.
    const float cx = x + 12, cy = y + 12;
    switch (k) {
    case 0: // screen
        // A frame minus its opening, plus a neck and a foot.
        return unite(subtract(roundRect(x + 1, y + 3, x + 23, y + 18, 2),
                              roundRect(x + 3.2f, y + 5.2f, x + 20.8f, y + 15.8f, 0.5f)),
                     unite(roundRect(cx - 1.6f, y + 17, cx + 1.6f, y + 21, 0),
                           capsule(cx - 6, y + 21.5f, cx + 6, y + 21.5f, 1.2f)));
    case 1: { // mouse
        // A ring for the body, a bar splitting the buttons and a short capsule for the wheel.
        Distance body = roundRect(cx - 7, y + 1, cx + 7, y + 23, 7);
        Distance inner = roundRect(cx - 5, y + 3, cx + 5, y + 21, 5);
        return unite(subtract(body, inner), unite(roundRect(cx - 5, y + 9.2f, cx + 5, y + 10.8f, 0),
                                                  capsule(cx, y + 4.5f, cx, y + 7.5f, 1.3f)));
    }
    case 2: // water: a drop above two waves
        return unite(unite(circle(cx, y + 10, 5.2f),
                           polygon({{cx - 4.85f, y + 8.1f}, {cx, y + 0.5f}, {cx + 4.85f, y + 8.1f}})),
                     [=](float px, float py) {
                         // The band follows a sine curve 19.5 pixels down the box and is cut to 11
                         // pixels either side of the centre by taking the larger of the two
                         // distances.
                         const float w1 =
                             std::fabs(py - (y + 19.5f + 1.3f * std::sin((px - x) * 0.75f))) - 1.1f;
                         return std::max(w1, std::fabs(px - cx) - 11.f);
                     });
    default: { // system: a gear
        Distance teeth = [=](float px, float py) {
            const float a = std::atan2(py - cy, px - cx), r = std::hypot(px - cx, py - cy);
            // The radius is 11 where cos(8a) exceeds 0.25 and 8.4 elsewhere, which gives eight
            // teeth.
            const float tooth = std::cos(a * 8) > 0.25f ? 11.f : 8.4f;
            return r - tooth;
        };
        // The 8.6 circle fills between the teeth, and the 3.6 circle cut out of the middle is the
        // hole.
        return subtract(unite(teeth, circle(cx, cy, 8.6f)), circle(cx, cy, 3.6f));
    }
    }
}

// Labels by tab index. The file names in drawSettingsPictures use a separate list.
const char* const kTabNames[] = {"Screen", "Mouse", "Duzada", "System"};

// Normal, Hover and Down follow Selected, so st + 1 in drawSettingsPictures maps states 0, 1 and 2
// onto them.
enum class Look { Selected, Normal, Hover, Down };

void drawTab(Surface& s, int k, Look look) {
    const Area a = tabArea(k);
    // A pressed tab moves its icon and label one pixel down.
    const int dy = look == Look::Down ? 1 : 0;
    Col label, icon;
    if (look == Look::Selected) {
        cardShape(s, a, solid(kPage), kFrame, true);
        // A thin aqua mark on the outer edge tells the chosen page at a glance.
        s.fillIn(a.x, a.y, a.x + a.w, a.y + a.h,
                 roundRect(a.x + 180.f, a.y + 12.f, a.x + 183.f, a.y + 48.f, 1.5f), solid(kAqua));
        label = kDeep, icon = kAqua;
    } else {
        s.fillRect(a.x, a.y, a.x + 1, a.y + a.h, kFrame); // the sheet's edge runs past unselected tabs
        Gradient g;
        Col border;
        // Any look reaching the final else is Down.
        if (look == Look::Normal)
            g = {{{0, Col::hex(0xEEF1F4)}, {1, Col::hex(0xD9DFE5)}}}, border = Col::hex(0xAABCCA),
            label = Col::hex(0x5D6D7A), icon = Col::hex(0x8396A6);
        else if (look == Look::Hover)
            g = {{{0, Col::hex(0xF4FAFE)}, {1, Col::hex(0xD8EAF6)}}}, border = Col::hex(0x79AED3),
            label = Col::hex(0x1F5F8E), icon = kAqua;
        else
            g = {{{0, Col::hex(0xCBD9E4)}, {1, Col::hex(0xDCE6EE)}}}, border = Col::hex(0x6E9CBE),
            label = kDeep, icon = kAqua;
        cardShape(s, a, vertical(g, a.y + 3.f, a.y + 57.f), border, false);
        // The card's left edge gets a border-coloured column over the frame line from 800, but
        // only along the card's height.
        s.fillRect(a.x, a.y + 3, a.x + 1, a.y + 57, border);
    }
    // The icon box sits 20 pixels in and 18 down from the area; the label starts at x+56.
    s.fillIn(a.x, a.y, a.x + a.w, a.y + a.h, tabIcon(k, a.x + 20.f, a.y + 18.f + dy), solid(icon));
    const int th = 15;
    s.text(a.x + 56, a.y + 21 + dy, kTabNames[k], th, true, label);
}

// state 0, 1 and 2 draw the NORMAL, MOUSEON and MOUSEDOWN pictures, and any other value draws like
// 0.
void drawCaptionButton(Surface& s, const Area& a, bool close, int state) {
    Col top, bottom, border;
    if (close) {
        top = Col::hex(0xF08A74), bottom = Col::hex(0xC9422B), border = Col::hex(0x8E2A1A);
        if (state == 1) top = Col::hex(0xFBA793), bottom = Col::hex(0xE0543B);
        if (state == 2) top = Col::hex(0xA9321F), bottom = Col::hex(0xC8492F);
    } else {
        top = Col::hex(0x8CD3F1), bottom = Col::hex(0x2C8FCB), border = Col::hex(0x135A89);
        if (state == 1) top = Col::hex(0xB4E4F8), bottom = Col::hex(0x44A6DD);
        if (state == 2) top = Col::hex(0x1C6FA6), bottom = Col::hex(0x2F8CC6);
    }
    // Edges half a pixel inside the area leave its outermost ring of pixels half covered.
    const float x0 = a.x + 0.5f, y0 = a.y + 0.5f, x1 = a.x + a.w - 0.5f, y1 = a.y + a.h - 0.5f;
    const int bx0 = a.x, by0 = a.y, bx1 = a.x + a.w, by1 = a.y + a.h;
    s.fillIn(bx0, by0, bx1, by1, roundRect(x0, y0, x1, y1, 4), solid(border));
    s.fillIn(bx0, by0, bx1, by1, roundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 3),
             vertical({{{0, top}, {1, bottom}}}, y0, y1));
    // The gloss is the inner shape cut 7.5 pixels below the top, dimmer when pressed.
    s.fillIn(bx0, by0, bx1, by1,
             intersect(roundRect(x0 + 1.5f, y0 + 1.2f, x1 - 1.5f, y1, 3),
                       [y0](float, float y) { return y - (y0 + 7.5f); }),
             solid(Col::hex(0xFFFFFF)), state == 2 ? 0.12f : 0.35f);
    // A pressed button moves its mark half a pixel down.
    const float cx = a.x + a.w / 2.f, cy = a.y + a.h / 2.f + (state == 2 ? 0.5f : 0.f);
    // Close gets a cross of two capsules and minimize a bar 2.5 pixels below the centre.
    Distance mark = close ? unite(capsule(cx - 3.2f, cy - 3.2f, cx + 3.2f, cy + 3.2f, 1.05f),
                                  capsule(cx - 3.2f, cy + 3.2f, cx + 3.2f, cy - 3.2f, 1.05f))
                          : capsule(cx - 4, cy + 2.5f, cx + 4, cy + 2.5f, 1.1f);
    s.fillIn(bx0, by0, bx1, by1, mark, solid(Col::hex(0xFFFFFF)));
}

void drawLinkButton(Surface& s, const Area& a, bool mail, int state) {
    const float cx = a.x + 12, cy = a.y + 12 + (state == 2 ? 0.5f : 0.f);
    Col top = Col::hex(0x7FCDEF), bottom = Col::hex(0x1E7DB9);
    if (state == 1) top = Col::hex(0xA8E0F7), bottom = Col::hex(0x2E98D6);
    if (state == 2) top = Col::hex(0x18699E), bottom = Col::hex(0x2886C0);
    const int bx0 = a.x, by0 = a.y, bx1 = a.x + a.w, by1 = a.y + a.h;
    // A border circle of 11.2 under a face of 10.2 leaves a one-pixel ring.
    s.fillIn(bx0, by0, bx1, by1, circle(cx, a.y + 12.f, 11.2f), solid(Col::hex(0x135A89)));
    s.fillIn(bx0, by0, bx1, by1, circle(cx, a.y + 12.f, 10.2f),
             vertical({{{0, top}, {1, bottom}}}, a.y + 1.f, a.y + 23.f));
    s.fillIn(bx0, by0, bx1, by1,
             intersect(circle(cx, a.y + 12.f, 9.4f), [a](float, float y) { return y - (a.y + 11.f); }),
             solid(Col::hex(0xFFFFFF)), state == 2 ? 0.1f : 0.3f);
    Distance mark;
    if (mail) {
        // The envelope is an outline box, with two capsules meeting below its top as the flap.
        Distance env = subtract(roundRect(cx - 6, cy - 4, cx + 6, cy + 4.5f, 1),
                                roundRect(cx - 4.8f, cy - 2.8f, cx + 4.8f, cy + 3.3f, 0));
        mark = unite(
            env, unite(capsule(cx - 5, cy - 3, cx, cy + 1, 0.8f), capsule(cx + 5, cy - 3, cx, cy + 1, 0.8f)));
    } else {
        // A triangle roof over walls with a door cut out.
        Distance roof = polygon({{cx - 7, cy - 0.3f}, {cx, cy - 6.8f}, {cx + 7, cy - 0.3f}});
        Distance walls = subtract(roundRect(cx - 4.6f, cy - 1.5f, cx + 4.6f, cy + 6, 0.5f),
                                  roundRect(cx - 1.5f, cy + 1.8f, cx + 1.5f, cy + 6.5f, 0));
        mark = unite(roof, walls);
    }
    s.fillIn(bx0, by0, bx1, by1, mark, solid(Col::hex(0xFFFFFF)));
}

void drawRunButton(Surface& s, int state) {
    const Area a = kRun;
    Col top = Col::hex(0x6FCBF2), mid = Col::hex(0x2495D6), bottom = Col::hex(0x0F6AA8);
    if (state == 1) top = Col::hex(0x98DCF8), mid = Col::hex(0x3AAAE6), bottom = Col::hex(0x1679BB);
    if (state == 2) top = Col::hex(0x0E5F98), mid = Col::hex(0x1B80C0), bottom = Col::hex(0x2A93D2);
    // The bottom inset is one pixel deeper than the top, making room for the shadow drawn 1.5
    // pixels lower. For kRun, r is 16.5, half the height, so the ends are full semicircles.
    const float x0 = a.x + 1.5f, y0 = a.y + 1.5f, x1 = a.x + a.w - 1.5f, y1 = a.y + a.h - 2.5f;
    const int bx0 = a.x, by0 = a.y, bx1 = a.x + a.w, by1 = a.y + a.h;
    const float r = (y1 - y0) / 2;
    s.fillIn(bx0, by0, bx1, by1, roundRect(x0, y0 + 1.5f, x1, y1 + 1.5f, r), solid(Col::hex(0x0E3E60)),
             0.18f);
    s.fillIn(bx0, by0, bx1, by1, roundRect(x0, y0, x1, y1, r), solid(Col::hex(0x0D5283)));
    s.fillIn(bx0, by0, bx1, by1, roundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1),
             vertical({{{0, top}, {0.5f, mid}, {1, bottom}}}, y0, y1));
    s.fillIn(bx0, by0, bx1, by1,
             intersect(roundRect(x0 + 3, y0 + 1.5f, x1 - 3, y1, r - 2),
                       [y0](float, float y) { return y - (y0 + 14.f); }),
             solid(Col::hex(0xFFFFFF)), state == 2 ? 0.1f : 0.32f);
    const std::string caption = "Save & Run";
    const int th = 15, tw = Surface::textWidth(caption, th, true);
    // The caption is centred on its measured bold width; a dark copy one pixel lower at 45% is its
    // shadow.
    const int tx = a.x + (a.w - tw) / 2, ty = a.y + 9 + (state == 2 ? 1 : 0);
    s.text(tx, ty + 1, caption, th, true, Col::hex(0x08385A), 0.45f);
    s.text(tx, ty, caption, th, true, Col::hex(0xFFFFFF));
}

orvo::Bitmap finishSkin(const Surface& s) {
    // Outside the outline, pixels become fuchsia. Any kept pixel with a four-neighbour outside it
    // becomes kBorder, giving a one-pixel frame that follows the cut corners.
    orvo::Bitmap b = s.toBitmap(kBodyTop);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!kept(x, y)) {
                b.setPixel(x, y, orvo::clFuchsia);
                continue;
            }
            const bool edge = !kept(x - 1, y) || !kept(x + 1, y) || !kept(x, y - 1) || !kept(x, y + 1);
            if (edge) b.setPixel(x, y, toColor(kBorder));
        }
    return b;
}

orvo::Bitmap crop(const Surface& s, const Area& a) {
    // Crops are also flattened onto kBodyTop, so their transparent parts match the skin behind
    // them.
    return s.crop(a.x, a.y, a.w, a.h).toBitmap(kBodyTop);
}

orvo::Bitmap trayIcon() {
    // Pixels under half coverage become fuchsia, and the rest are flattened onto kAqua.
    return waterDrop(16).toKeyedBitmap(kAqua);
}

} // namespace

Surface waterDrop(int size, DropFit fit) {
    // Designed on a 16-pixel grid; larger icons draw the same shapes scaled, so they stay sharp.
    const float k = size / 16.f;
    Surface s(size, size);
    const Paint water = vertical({{{0, Col::hex(0x9BE0FA)}, {0.55f, kAqua}, {1, kDeep}}}, 0, 16 * k);
    const Paint highlight = solid(Col::hex(0xFFFFFF));
    // Centre 10k with radius 5.4k puts the apex at -3.5k, above the top, so the tip is cut off and
    // the body fills more of the square.
    if (fit == DropFit::FillSquare) {
        drop(s, 8 * k, 10 * k, 5.4f * k, water);
        s.fill(capsule(5.6f * k, 8.2f * k, 6.2f * k, 11.5f * k, 1.0f * k), highlight, 0.75f);
        return s;
    }
    // A drop reaches 2.5 radii above its centre and one below: 4.3 of them fit 15 of the 16 pixels.
    drop(s, 8 * k, 11.2f * k, 4.3f * k, water);
    // With centre 11.2k the whole drop runs from 0.45k to 15.5k. The streak sits left of centre at
    // 75% so the water shows through.
    s.fill(capsule(6.1f * k, 9.8f * k, 6.55f * k, 12.4f * k, 0.8f * k), highlight, 0.75f);
    return s;
}

std::vector<std::pair<std::string, orvo::Bitmap>> drawSettingsPictures() {
    std::vector<std::pair<std::string, orvo::Bitmap>> out;
    // The base is painted once and copied for each picture, so all pictures share identical
    // background pixels.
    Surface base(W, H);
    drawBase(base);

    Surface skin = base;
    // The skin shows all four tabs selected, so the tab pictures cropped below can cover each one
    // as needed.
    for (int k = 0; k < 4; ++k) drawTab(skin, k, Look::Selected);
    drawCaptionButton(skin, kMin, false, 0);
    drawCaptionButton(skin, kClose, true, 0);
    drawLinkButton(skin, kHome, false, 0);
    drawLinkButton(skin, kMail, true, 0);
    drawRunButton(skin, 0);
    out.emplace_back("MAIN_SKIN.png", finishSkin(skin));

    const char* const states[] = {"NORMAL", "MOUSEON", "MOUSEDOWN"};
    const char* const tabNames[] = {"SCREEN", "MOUSE", "RIPPLE", "SYSTEM"};
    for (int k = 0; k < 4; ++k)
        for (int st = 0; st < 3; ++st) {
            Surface s = base;
            // Each tab gets Normal, Hover and Down pictures, cropped to its area.
            drawTab(s, k, static_cast<Look>(st + 1));
            out.emplace_back(std::string("MAIN_BTN_") + tabNames[k] + "_" + states[st] + ".png",
                             crop(s, tabArea(k)));
        }
    // Each entry pairs a name and a crop area with a capture-free lambda, which converts to a
    // plain function pointer.
    struct Simple {
        const char* name;
        Area area;
        void (*draw)(Surface&, int);
    };
    const Simple simple[] = {
        {"MIN", kMin, [](Surface& s, int st) { drawCaptionButton(s, kMin, false, st); }},
        {"CLOSE", kClose, [](Surface& s, int st) { drawCaptionButton(s, kClose, true, st); }},
        {"HOME", kHome, [](Surface& s, int st) { drawLinkButton(s, kHome, false, st); }},
        {"MAIL", kMail, [](Surface& s, int st) { drawLinkButton(s, kMail, true, st); }},
        {"RUN", kRun, [](Surface& s, int st) { drawRunButton(s, st); }},
    };
    for (const Simple& b : simple)
        for (int st = 0; st < 3; ++st) {
            Surface s = base;
            b.draw(s, st);
            // Names come out as MAIN_BTN_ plus the control and the state, for example
            // MAIN_BTN_CLOSE_MOUSEON.png.
            out.emplace_back(std::string("MAIN_BTN_") + b.name + "_" + states[st] + ".png", crop(s, b.area));
        }
    // The tray icon is the last picture returned.
    out.emplace_back("MAIN_TRAYICON.png", trayIcon());
    return out;
}

} // namespace pictures
