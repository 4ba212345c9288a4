/*
 * Tests the built-in theme tables and look-ups, and how controls choose and follow a style. The
 * tables give each one-based item id a name and a kind. The GetInsideTheme functions answer an
 * item of a built-in style, and give a typed default for a wrong kind or style. Pictures are cut
 * into frames from named embedded pictures. The remaining tests check UsingFileTheme's choice of
 * source, the style that new controls take from a form-frame control, how a container hands its
 * style to themed children, and the fall-back when a file theme is destroyed.
 */
#include "SkinFixture.h"

#include "framework/Label.h"
#include "skin/ArrowButton.h"
#include "skin/SkinPictures.h"
#include "skin/Skthemes.h"
#include "skin/Themeable.h"

using namespace orvo;
using namespace orvo::skin;

namespace {

// A file theme whose usability the test sets directly through loaded, with no file behind it.
class LoadedTheme : public TskFileTheme {
public:
    using TskFileTheme::TskFileTheme;
    bool canUse() const override { return loaded; }
    bool loaded = true;
};

// Item ids are one-based, so each table is indexed with id - 1.
TEST(ThemeTables, NamesAndKinds) {
    EXPECT_STREQ(SK_FILETHEME_ITEMNAME[item::ButtonImage - 1], "ButtonImage");
    EXPECT_STREQ(SK_FILETHEME_ITEMNAME[item::FormMinWidthInt - 1], "FormMinWidthInt");
    EXPECT_STREQ(SK_FILETHEME_ITEMNAME[item::SideChannelBarImage - 1], "SideChannelBarImage");
    EXPECT_EQ(SK_ITEM_TYPE[item::ButtonTransparentBool - 1], TskType::Bool);
    EXPECT_EQ(SK_ITEM_TYPE[item::TitleBarButtonRightOffsetInt - 1], TskType::Int);
    EXPECT_EQ(SK_ITEM_TYPE[item::ToolBarButtonDownBackgroundColor - 1], TskType::Color);
    EXPECT_EQ(SK_ITEM_TYPE[item::TabControlBarImage - 1], TskType::Str);
    // Every picture cell of every style names a picture of that style (or the shared scroll button).
    const TskThemeDef* defs[] = {&SK_THEME_MACOS, &SK_THEME_WINXP, &SK_THEME_DEEPBLUE, &SK_THEME_PROTEIN,
                                 &SK_THEME_BLUEGLASS};
    const std::string prefixes[] = {"MACOS_", "WINXP_", "DEEPBLUE_", "PROTEIN_", "BLUEGLASS_"};
    // Only picture items (kind Str) are checked, and rfind from position 0 checks that the name
    // begins with the style's prefix. From the third style on, the scroll button cell names the
    // shared picture instead.
    for (int s = 0; s < 5; ++s)
        for (int id = 1; id <= item::Count; ++id) {
            if (SK_ITEM_TYPE[id - 1] != TskType::Str) continue;
            const std::string name = ThemePictureName(defs[s]->cell[id - 1]);
            if (id == item::ScrollButtonImage && s >= 2)
                EXPECT_EQ(name, "MORE_SCROLLBUTTON");
            else
                EXPECT_EQ(name.rfind(prefixes[s], 0), 0u) << name << " for item " << id;
        }
}

TEST(ThemeLookUps, ValuesOfEachStyle) {
    using S = TskUIStyle;
    struct Case {
        S style;
        int id;
        int value;
    };
    const Case ints[] = {{S::MacOS, item::TitleBarButtonRightOffsetInt, -2},
                         {S::BlueGlass, item::FormMinWidthInt, 270},
                         {S::WinXP, item::FormRoundCornerInt, 13},
                         {S::WinXP, item::FormBorderWidthInt, 3},
                         {S::DeepBlue, item::TitleBarButtonTopInt, 2},
                         {S::BlueGlass, item::TitleBarButtonLeftOffsetInt, 4}};
    for (const Case& c : ints) EXPECT_EQ(GetInsideThemeInt(c.style, c.id), c.value);
    const Case colors[] = {{S::WinXP, item::FormBorderColor, 0xC82C00},
                           {S::MacOS, item::MenuSelectedBorderColor, 0xC47339},
                           {S::Protein, item::FormBackgroundColor, 0xFBFBFB},
                           {S::WinXP, item::ControlFontColor, 0xCF4602},
                           {S::BlueGlass, item::ScrollBarBackgroundColor, 0xF4F4F4},
                           {S::WinXP, item::ToolBarButtonDownBackgroundColor, 0xE1AC93}};
    for (const Case& c : colors) EXPECT_EQ(GetInsideThemeColor(c.style, c.id), static_cast<Color>(c.value));
    const Case flags[] = {{S::MacOS, item::ButtonTransparentBool, 1},
                          {S::WinXP, item::ButtonTransparentBool, 0},
                          {S::BlueGlass, item::ButtonTransparentBool, 1},
                          {S::Protein, item::TitleBarButtonTransparentBool, 1},
                          {S::DeepBlue, item::TitleBarButtonTransparentBool, 0}};
    for (const Case& c : flags) EXPECT_EQ(GetInsideThemeBool(c.style, c.id), c.value != 0);
}

// An item of another kind, the FromThemeFile style or a style out of range gives the kind's
// default: 0 for a colour, -1 for an integer and false for a flag.
TEST(ThemeLookUps, AnotherKindGivesTheTypedDefault) {
    EXPECT_EQ(GetInsideThemeColor(TskUIStyle::MacOS, item::ButtonImage), 0u);
    EXPECT_EQ(GetInsideThemeInt(TskUIStyle::DeepBlue, item::ControlBorderColor), -1);
    EXPECT_FALSE(GetInsideThemeBool(TskUIStyle::WinXP, item::FormMinWidthInt));
    EXPECT_EQ(GetInsideThemeInt(TskUIStyle::FromThemeFile, item::FormMinWidthInt), -1);
    EXPECT_EQ(GetInsideThemeColor(TskUIStyle::FromThemeFile, item::ControlBorderColor), 0u);
    EXPECT_FALSE(GetInsideThemeBool(TskUIStyle::FromThemeFile, item::ButtonTransparentBool));
    EXPECT_EQ(GetInsideThemeInt(static_cast<TskUIStyle>(9), item::FormMinWidthInt), -1);
}

class ThemePictures : public SkinFixture {
protected:
    ThemePictures()
        : SkinFixture(darkHiddenForm()) {}
};

// The frame index counts from 1 at the left. In the 4-frame MacOS check box, frame 4 starts at
// column 3 x 15 = 45; in the WinXP button, frame 2 starts at 18.
TEST_F(ThemePictures, FramesAreCutFromTheNamedPicture) {
    Bitmap whole;
    ASSERT_TRUE(LoadSkinPicture("WINXP_BUTTON", whole));
    struct Case {
        TskUIStyle style;
        int id, count, index, width, height, firstColumn;
        const char* picture;
    };
    const Case cases[] = {
        {TskUIStyle::WinXP, item::ButtonImage, 3, 2, 18, 21, 18, "WINXP_BUTTON"},
        {TskUIStyle::WinXP, item::ButtonImage, 3, 1, 18, 21, 0, "WINXP_BUTTON"},
        {TskUIStyle::MacOS, item::CheckBoxImage, 4, 4, 15, 17, 45, "MACOS_CHECKBOX"},
        {TskUIStyle::DeepBlue, item::ScrollButtonImage, 0, 0, 72, 17, 0, "MORE_SCROLLBUTTON"}};
    for (const Case& c : cases) {
        Bitmap source, b;
        ASSERT_TRUE(LoadSkinPicture(c.picture, source));
        GetInsideThemeBitmap(c.style, c.id, &b, c.count, c.index);
        ASSERT_EQ(b.width(), c.width) << c.picture;
        ASSERT_EQ(b.height(), c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) ASSERT_EQ(b.pixel(x, y), source.pixel(c.firstColumn + x, y));
    }
    GetInsideThemeBitmap(TskUIStyle::WinXP, item::ButtonImage, nullptr, 3, 1); // nothing to fill
    Bitmap kept(7, 7, 24);
    // FromThemeFile has no built-in picture, so the bitmap is left as it was.
    GetInsideThemeBitmap(TskUIStyle::FromThemeFile, item::ButtonImage, &kept, 0, 0);
    EXPECT_EQ(kept.width(), 7);
    // An item that is not a picture empties the bitmap instead.
    GetInsideThemeBitmap(TskUIStyle::MacOS, item::FormMinWidthInt, &kept, 3, 1);
    EXPECT_TRUE(kept.isEmpty());
}

// Each picture that BuiltInPictures lists loads from the embedded resources at the width and
// height the list gives.
TEST_F(ThemePictures, EveryBuiltInPictureIsEmbeddedAtItsSize) {
    EXPECT_EQ(BuiltInPictures().size(), 93u);
    for (const BuiltInPicture& p : BuiltInPictures()) {
        Bitmap b;
        ASSERT_TRUE(LoadSkinPicture(p.name, b)) << p.name;
        EXPECT_EQ(b.width(), p.width) << p.name;
        EXPECT_EQ(b.height(), p.height) << p.name;
    }
    // Where the pictures are see-through, the key is exact fuchsia (the slider's lower-left pixel is the
    // key its consumer uses).
    for (const char* style : {"MACOS", "WINXP", "DEEPBLUE", "PROTEIN", "BLUEGLASS"}) {
        Bitmap slider, radio;
        ASSERT_TRUE(LoadSkinPicture(std::string(style) + "_TRACKBAR_SLIDER", slider));
        EXPECT_EQ(slider.pixel(0, slider.height() - 1), clFuchsia) << style;
        ASSERT_TRUE(LoadSkinPicture(std::string(style) + "_RADIOBUTTON", radio));
        EXPECT_EQ(radio.pixel(0, radio.height() - 1), clFuchsia) << style;
    }
    // The two button pictures have fuchsia in their top-left corner.
    for (const char* name : {"MACOS_BUTTON", "BLUEGLASS_BUTTON"}) {
        Bitmap b;
        ASSERT_TRUE(LoadSkinPicture(name, b));
        EXPECT_EQ(b.pixel(0, 0), clFuchsia) << name;
    }
}

// UsingFileTheme is true only for FromThemeFile together with a theme that can be used. Otherwise
// it writes the style to use: the given built-in style, or DeepBlue in place of FromThemeFile.
TEST(UsingFileTheme, ChoosesTheSource) {
    // Made without an owner, on the stack.
    LoadedTheme theme(nullptr);
    TskUIStyle e = TskUIStyle::MacOS;
    EXPECT_FALSE(UsingFileTheme(nullptr, TskUIStyle::FromThemeFile, e));
    EXPECT_EQ(e, TskUIStyle::DeepBlue);
    EXPECT_FALSE(UsingFileTheme(&theme, TskUIStyle::WinXP, e));
    EXPECT_EQ(e, TskUIStyle::WinXP);
    EXPECT_TRUE(UsingFileTheme(&theme, TskUIStyle::FromThemeFile, e));
    EXPECT_EQ(e, TskUIStyle::FromThemeFile);
    theme.loaded = false;
    EXPECT_FALSE(UsingFileTheme(&theme, TskUIStyle::FromThemeFile, e));
    EXPECT_EQ(e, TskUIStyle::DeepBlue);
}

// Stands in for the form-frame control: recognised by class name, carries a UIStyle.
class FakeSkinFormFrame : public WinControl {
public:
    // Its UIStyle property always reads as Protein and ignores writes.
    explicit FakeSkinFormFrame(Component* owner)
        : WinControl(owner) {
        registerProperty(
            "UIStyle", [] { return PropertyValue::ofIdentifier("Protein"); }, [](const PropertyValue&) {});
    }
    const char* className() const override { return "TskForm"; }
};

class StyleChoice : public SkinFixture {
protected:
    StyleChoice()
        : SkinFixture(darkHiddenForm()) {}
};

// With no frame control, any owner, even none, gives DeepBlue. Once the frame is a child of the
// form, its UIStyle decides, and controls made afterwards start in that style.
TEST_F(StyleChoice, NewControlsStartWithTheFormFrameStyle) {
    EXPECT_EQ(GetSkinFormStyle(nullptr), TskUIStyle::DeepBlue);
    EXPECT_EQ(GetSkinFormStyle(&app), TskUIStyle::DeepBlue);
    EXPECT_EQ(GetSkinFormStyle(form), TskUIStyle::DeepBlue);
    TskArrowButton before(form);
    EXPECT_EQ(before.uiStyle(), TskUIStyle::DeepBlue);
    auto* frame = new FakeSkinFormFrame(form);
    frame->setParent(form);
    EXPECT_EQ(GetSkinFormStyle(form), TskUIStyle::Protein);
    auto* after = new TskArrowButton(form);
    EXPECT_EQ(after->uiStyle(), TskUIStyle::Protein);
}

// Only children with a UIStyle property take the style and the theme; the label gains no such
// property.
TEST_F(StyleChoice, ContainerHandsItsStyleToThemedChildrenOnly) {
    auto* label = new Label(form);
    label->setParent(form);
    auto* arrow = new TskArrowButton(form);
    arrow->setParent(form);
    auto* theme = new LoadedTheme(form);
    theme->setName("Theme1");
    ContainerApplyUIStyle(form, TskUIStyle::FromThemeFile, theme);
    EXPECT_EQ(arrow->fileTheme(), theme);
    EXPECT_EQ(arrow->uiStyle(), TskUIStyle::FromThemeFile);
    EXPECT_FALSE(label->hasProperty("UIStyle"));

    // Through the properties too, by name, file theme first.
    arrow->setProperty("FileTheme", PropertyValue::ofIdentifier(""));
    EXPECT_EQ(arrow->fileTheme(), nullptr);
    // An empty name clears the file theme, and a name sets the theme of that name.
    arrow->setProperty("FileTheme", PropertyValue::ofIdentifier("Theme1"));
    EXPECT_EQ(arrow->fileTheme(), theme);
}

// Deleting the theme clears the control's reference and returns its style to DeepBlue, whether the
// theme had the form as owner or no owner.
TEST_F(StyleChoice, DestroyedFileThemeFallsBackToDeepBlue) {
    auto* arrow = new TskArrowButton(form);
    arrow->setParent(form);
    auto* theme = new LoadedTheme(form);
    arrow->setFileTheme(theme);
    arrow->setUIStyle(TskUIStyle::FromThemeFile);
    delete theme;
    EXPECT_EQ(arrow->fileTheme(), nullptr);
    EXPECT_EQ(arrow->uiStyle(), TskUIStyle::DeepBlue);

    // A theme owned elsewhere is followed as well.
    auto* foreign = new LoadedTheme(nullptr);
    arrow->setFileTheme(foreign);
    arrow->setUIStyle(TskUIStyle::FromThemeFile);
    delete foreign;
    EXPECT_EQ(arrow->fileTheme(), nullptr);
    EXPECT_EQ(arrow->uiStyle(), TskUIStyle::DeepBlue);
}

} // namespace
