// Renders a sample of each control into PNG files for a person to look at.
#include "SkinFixture.h"
#include "framework/Canvas.h"
#include "framework/Panel.h"
#include "skin/CheckBox.h"
#include "skin/RadioButton.h"
#include "skin/Skgroupbox.h"
#include "skin/Skradiogroup.h"
#include "skin/Skthemefile.h"
#include "skin/Sktrackbar.h"
#include "skin/SpinEdit.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace orvo;
using namespace orvo::skin;

// Lays out one sample of check boxes, radio buttons, track bars, a spin edit, a group box and a
// radio group, then saves the form's back buffer as PNG. The form is 480 x 300 at (100,50) with a
// light grey background.
class RenderTest : public SkinFixture {
protected:
    RenderTest() {
        form->setBounds(100, 50, 480, 300);
        form->setColor(rgb(0xE7, 0xE7, 0xE7));
    }
    // Creates a control on the form, parents it to `parent`, and sets its position and style; its
    // size stays its own until a later setBounds.
    template <typename T> T* add(WinControl* parent, int x, int y, TskUIStyle style) {
        auto* c = new T(form);
        c->setParent(parent);
        c->setLeft(x);
        c->setTop(y);
        c->setUIStyle(style);
        return c;
    }
    // Builds the sample; every control takes `theme` when it is given.
    void build(TskFileTheme* theme) {
        // With a theme, every style becomes FromThemeFile so the theme supplies the look; without
        // one, each control keeps the built-in style listed at its call.
        const auto styleOr = [&](TskUIStyle s) { return theme ? TskUIStyle::FromThemeFile : s; };
        const auto themed = [&](SkThemeable* c) {
            if (theme) c->setFileTheme(theme);
        };
        const char* captions[] = {"Checked", "Unchecked", "Checked, disabled", "Unchecked, disabled"};
        // Even rows are checked and rows 0 and 1 are enabled, giving the four captions'
        // combinations.
        for (int i = 0; i < 4; ++i) {
            auto* box = add<TskCheckBox>(form, 12, 10 + 24 * i, styleOr(TskUIStyle::MacOS));
            themed(box);
            box->setCaption(captions[i]);
            box->setTransparent(true);
            box->setChecked(i % 2 == 0);
            box->setEnabled(i < 2);
            auto* radio = add<TskRadioButton>(form, 170, 10 + 24 * i, styleOr(TskUIStyle::MacOS));
            themed(radio);
            // Each radio button has its own group index, so the checked rows 0 and 2 are in
            // different groups.
            radio->setGroupIndex(i);
            radio->setCaption(captions[i]);
            radio->setTransparent(true);
            radio->setChecked(i % 2 == 0);
            radio->setEnabled(i < 2);
        }
        auto* bar = add<TskTrackBar>(form, 330, 14, styleOr(TskUIStyle::MacOS));
        themed(bar);
        bar->setBounds(330, 14, 120, 20);
        bar->setMax(100);
        bar->setPosition(35);
        bar->setShowTick(false);
        auto* ticked = add<TskTrackBar>(form, 330, 44, styleOr(TskUIStyle::WinXP));
        themed(ticked);
        ticked->setBounds(330, 44, 120, 20);
        ticked->setMax(10);
        ticked->setPosition(7);
        auto* upright = add<TskTrackBar>(form, 455, 10, styleOr(TskUIStyle::DeepBlue));
        themed(upright);
        upright->setOrientation(TskProgressBarOrientation::skVertical);
        upright->setBounds(455, 10, 20, 90);
        upright->setMax(100);
        upright->setPosition(60);
        auto* spin = add<TskSpinEdit>(form, 330, 80, styleOr(TskUIStyle::WinXP));
        themed(spin);
        spin->setBounds(330, 80, 49, 19);
        spin->setBorderColor(rgb(104, 104, 104));
        spin->setValue(120);
        auto* groupBox = add<TskGroupBox>(form, 12, 120, styleOr(TskUIStyle::DeepBlue));
        themed(groupBox);
        groupBox->setBounds(12, 120, 170, 90);
        groupBox->setCaption(" Orvo Duzada Info ");
        groupBox->setTransparent(true);
        // The inner box is given MacOS, but the group box's style is set again afterwards, so the
        // box's style reaches it.
        auto* inner = add<TskCheckBox>(groupBox, 10, 30, TskUIStyle::MacOS);
        inner->setCaption("Styled by the box");
        inner->setTransparent(true);
        groupBox->setUIStyle(styleOr(TskUIStyle::DeepBlue));
        auto* group = add<TskRadioGroup>(form, 195, 140, styleOr(TskUIStyle::MacOS));
        themed(group);
        group->setBounds(195, 140, 265, 73);
        group->setCaption(" Duzada Direction ");
        group->setColumns(2);
        group->setItems({"Top to Bottom", "Bottom to Top", "Left to Right", "Right to Left"});
        group->setItemIndex(1);
        group->setBorderColor(rgb(127, 127, 127));
        group->setFontColor(clBlack);
        form->focusControl(group);
    }
    void save(const std::string& name) {
        // Pending messages are processed before the two paints.
        app.processMessages();
        form->invalidateRect(form->clientRect());
        form->update(); // auto size happens while painting: paint once more with the final sizes
        form->invalidateRect(form->clientRect());
        form->update();
        // The output folder is ORVO_ARTIFACTS when set, otherwise the relative folder artifacts,
        // created when missing.
        const char* dir = std::getenv("ORVO_ARTIFACTS");
        const std::filesystem::path folder = dir ? dir : "artifacts";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(form->backBuffer().savePng((folder / name).string()));
    }
};

TEST_F(RenderTest, BuiltInStyles) {
    build(nullptr);
    save("skin2_controls.png");
    // The checked MacOS box shows its glyph at x = 1 of its own area, not the form's colour.
    const Bitmap& b = form->backBuffer();
    // Form pixel (20,20) lies 8,10 inside the first, checked box at (12,10), and it must differ
    // from the form's grey.
    EXPECT_NE(b.pixel(12 + 8, 10 + 10), rgb(0xE7, 0xE7, 0xE7));
}

TEST_F(RenderTest, SampleTheme) {
    // ORVO_SAMPLE_THEME names the sample file, read whole in binary mode into `sim`, so
    // setThemeFile finds it at the simulated path.
    std::ifstream f(ORVO_SAMPLE_THEME, std::ios::binary);
    sim.putFile("C:\\Skins\\Graphite.skn",
                std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()));
    auto* theme = new TskFileTheme(form);
    theme->setName("Graphite");
    theme->setThemeFile("C:\\Skins\\Graphite.skn");
    // Stops the test before build if the sample did not load.
    ASSERT_TRUE(theme->canUse());
    build(theme);
    save("skin2_graphite.png");
}

} // namespace
