// Renders a small form with a panel and labels into a PNG for a person to look at.
#include "framework/Canvas.h"
#include "framework/Form.h"
#include "framework/Label.h"
#include "framework/Panel.h"
#include "SimFixture.h"

#include <cstdlib>
#include <filesystem>

namespace {

using orvo::Rect;

// True when every pixel of `r` in the form's picture has colour `c`.
bool uniform(orvo::Bitmap& b, const Rect& r, orvo::Color c) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (b.pixel(x, y) != c) return false;
    return true;
}

class RenderTest : public SimApp {
protected:
    RenderTest() {
        app.createForm(form);
        form->setBounds(0, 0, 260, 140);
        form->setColor(orvo::clWhite);
        panel = new orvo::Panel(form);
        panel->setParent(form);
        panel->setBounds(10, 10, 240, 120);
        panel->setColor(orvo::rgb(0xF3, 0xF3, 0xF3));
        panel->setText("");
        title = addLabel("Orvo Duzada - Hg jy", 8, 8, -13, true);
        body = addLabel("The quick brown fox jumps (0-9 %&@).", 8, 32, -11, false);
        clipped = addLabel("Clipped label text that is far too long", 8, 56, -11, false);
        clipped->setAutoSize(false);
        clipped->setWidth(90);
        clipped->setColor(orvo::rgb(0xFF, 0xF0, 0xC0));
        right = addLabel("Right", 8, 80, -11, false);
        right->setAutoSize(false);
        right->alignment = orvo::Alignment::Right;
        right->setWidth(220);
        form->show();
        app.processMessages();
    }

    orvo::Label* addLabel(const std::string& text, int x, int y, int height, bool bold) {
        auto* l = new orvo::Label(form);
        l->setParent(panel);
        orvo::Font f = l->font();
        f.height = height;
        f.bold = bold;
        l->setFont(f);
        l->setText(text);
        l->setBounds(x, y, l->width(), l->height());
        return l;
    }

    orvo::Form* form = nullptr;
    orvo::Panel* panel = nullptr;
    orvo::Label *title = nullptr, *body = nullptr, *clipped = nullptr, *right = nullptr;
};

TEST_F(RenderTest, FormWithPanelAndLabelsToPng) {
    orvo::Bitmap& picture = form->backBuffer();
    ASSERT_EQ(picture.width(), 260);
    const char* dir = std::getenv("ORVO_ARTIFACTS");
    const std::filesystem::path folder =
        dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "orvo-artifacts";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.savePng((folder / "framework_form.png").string()));
    orvo::Bitmap zoomed(picture.width() * 3, picture.height() * 3, 24);
    zoomed.canvas().stretchDraw({0, 0, zoomed.width(), zoomed.height()}, picture);
    EXPECT_TRUE(zoomed.savePng((folder / "framework_form_x3.png").string()));

    // The window shows what was painted.
    const orvo::sim::SimWindow* w = sim.window(form->handle());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->pixels.size(), 260u * 140);
    EXPECT_EQ(w->pixels[5 * 260 + 5], 0xFFFFFFu) << "form colour around the panel";

    // Nothing strays outside the panel, and the clipped label stops at its right edge.
    EXPECT_TRUE(uniform(picture, {0, 0, 260, 10}, orvo::clWhite));
    EXPECT_TRUE(uniform(picture, {0, 0, 10, 140}, orvo::clWhite));
    const Rect c = clipped->boundsRect().translated(10, 10);
    EXPECT_TRUE(uniform(picture, {c.right, c.top, c.right + 20, c.bottom}, panel->color()));
    EXPECT_FALSE(uniform(picture, c, clipped->color())) << "some text inside";

    // Auto-sized labels are as wide as their text, and their ink is inside them.
    for (orvo::Label* l : {title, body}) {
        const Rect r = l->boundsRect().translated(10, 10);
        EXPECT_FALSE(uniform(picture, r, panel->color())) << l->text();
        EXPECT_TRUE(uniform(picture, {r.left, r.bottom, r.right, r.bottom + 3}, panel->color())) << l->text();
    }

    // Right-aligned text ends at the label's right edge.
    const Rect r = right->boundsRect().translated(10, 10);
    EXPECT_TRUE(uniform(picture, {r.left, r.top, r.right - 40, r.bottom}, panel->color()));
    EXPECT_FALSE(uniform(picture, {r.right - 30, r.top, r.right, r.bottom}, panel->color()));
}

} // namespace
