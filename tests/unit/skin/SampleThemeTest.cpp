/*
 * Checks the sample theme file from end to end. The fixture reads the file's bytes from the
 * build's sample path and puts them in the simulated program folder. It then makes a named file
 * theme on the form, which starts unloaded. One test loads the file through the theme and reads a
 * colour, an integer, two flags, a text entry and a picture frame from it. The other attaches a
 * check box and a track bar before the file is loaded, and compares what they draw with the
 * theme's own frame.
 */
#include "SkinFixture.h"
#include "framework/Canvas.h"
#include "skin/CheckBox.h"
#include "skin/Skpublic.h"
#include "skin/Skthemefile.h"
#include "skin/Skthemes.h"
#include "skin/Sktrackbar.h"
#include "skin/ThemeFileReader.h"

#include <fstream>
#include <iterator>

namespace {

using namespace orvo;
using namespace orvo::skin;

// The sample theme in resources/themes, made by tools/skin-theme-file from the Graphite pictures.
class SampleThemeTest : public SkinFixture {
protected:
    // Runs before each test. The file goes beside the program so that setThemeFile can find it by
    // its bare file name.
    SampleThemeTest() {
        std::ifstream f(ORVO_SAMPLE_THEME, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // An empty read means the sample was not found at the build path, and the tests would then
        // only see the unloaded fallbacks.
        EXPECT_FALSE(bytes.empty());
        sim.putFile("C:\\Program Files\\Orvo Duzada\\Graphite.skn", bytes);
        theme = new TskFileTheme(form);
        theme->setName("Graphite");
    }
    // Made with the form as owner; no test deletes it.
    TskFileTheme* theme = nullptr;
};

TEST_F(SampleThemeTest, LoadsFromBesideTheProgramAndAnswersItsItems) {
    ASSERT_TRUE(IsSkinThemeFile("C:\\Program Files\\Orvo Duzada\\Graphite.skn"));
    // Only the bare name is given, so the file must be found beside the program, where the fixture
    // put it.
    theme->setThemeFile("Graphite.skn");
    ASSERT_TRUE(theme->canUse());
    EXPECT_EQ(theme->getColor(item::ControlBorderColor), 0x00504A46u);
    EXPECT_EQ(theme->getInt(item::FormMinWidthInt), 140);
    EXPECT_TRUE(theme->getBool(item::ButtonTransparentBool));
    EXPECT_FALSE(theme->getBool(item::TitleBarButtonTransparentBool));
    EXPECT_EQ(theme->manager().reader()->GetStr("author"), "Orvo Duzada sample");
    Bitmap frame;
    // Asks for frame 2 of a check box picture cut into 4 frames; only the frame's size is checked
    // here.
    theme->getBitmap(item::CheckBoxImage, frame, 4, 2);
    EXPECT_EQ(frame.width(), 15);
    EXPECT_EQ(frame.height(), 17);
}

TEST_F(SampleThemeTest, ControlsDrawFromTheTheme) {
    // Both controls take their look from the theme while it is still unloaded, so they draw
    // built-in fallbacks until the file is set.
    auto* box = new TskCheckBox(form);
    box->setParent(form);
    box->setUIStyle(TskUIStyle::FromThemeFile);
    box->setFileTheme(theme);
    auto* bar = new TskTrackBar(form);
    bar->setParent(form);
    bar->setBounds(10, 60, 120, 20);
    bar->setUIStyle(TskUIStyle::FromThemeFile);
    bar->setFileTheme(theme);
    EXPECT_EQ(bar->barImage().height(), 4); // DeepBlue's, while the theme is not loaded
    // Loading the file after the controls were attached must reach them without setting their
    // style again.
    theme->setThemeFile("Graphite.skn");
    EXPECT_EQ(bar->barImage().height(), 5); // the Graphite bar, cut from the MacOS one

    // The first paint settles the box's size, so the second bitmap can be made at the box's final
    // width and height.
    Bitmap scratch(1, 1, 32);
    box->paint(scratch.canvas()); // sizes itself
    Bitmap shown(box->width(), box->height(), 32);
    box->paint(shown.canvas());
    Bitmap frame;
    theme->getBitmap(item::CheckBoxImage, frame, 4, 2);
    // The frame is centred vertically: for example, a box 21 high with a 17-high frame gives top =
    // 2.
    const int top = (box->height() - frame.height()) / 2;
    // The frame is expected one pixel in from the left edge, and it must match the theme's frame
    // pixel for pixel.
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) ASSERT_EQ(shown.pixel(1 + x, top + y), frame.pixel(x, y));
}

} // namespace
