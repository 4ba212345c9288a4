/*
 * Holds the built-in themes: the list of embedded picture names, the item names used in theme
 * files, the kind of each item, and one table of cell values per style. A lookup picks a style's
 * table and an item's cell. A picture is loaded by the name at the cell's index, while colours,
 * integers and flags come straight from the cell. Each getter returns a fixed default when the
 * style is unknown, the item is out of range, or the item's kind does not match the getter.
 */
#include "Skthemes.h"

#include "SkinPictures.h"
#include "Skpublic.h"

namespace orvo::skin {

// Every built-in picture, by name; the Str cells of the tables index this list.
// clang-format off
#define SK_BUILTIN_PICTURES(X)                                                                               \
    X(MACOS_BUTTON)                                                                                          \
    X(MACOS_CHECKBOX)                                                                                        \
    X(MACOS_RADIOBUTTON) X(MACOS_TITLEBTN) X(MACOS_TITLE_LEFT) X(MACOS_TITLE_CLIENT) X(MACOS_TITLE_RIGHT) X( \
        MACOS_PROGRESSBAR) X(MACOS_TRACKBAR_BAR) X(MACOS_TRACKBAR_SLIDER) X(MACOS_TRACKBAR_SLIDER_V)         \
        X(MACOS_SCROLLBAR_BUTTON) X(MACOS_SCROLLBAR_TRACK) X(MACOS_CHECKLIST) X(MACOS_SCROLLBUTTON) X(       \
            MACOS_TAB) X(MACOS_TAB_LINE) X(MACOS_SIDECHENNEL_HANDLE) X(MACOS_SIDECHENNEL_BAR)                \
            X(WINXP_BUTTON) X(WINXP_CHECKBOX) X(WINXP_RADIOBUTTON) X(WINXP_TITLEBTN) X(WINXP_TITLE_LEFT) X(  \
                WINXP_TITLE_CLIENT) X(WINXP_TITLE_RIGHT) X(WINXP_PROGRESSBAR) X(WINXP_TRACKBAR_BAR)          \
                X(WINXP_TRACKBAR_SLIDER) X(WINXP_TRACKBAR_SLIDER_V) X(WINXP_SCROLLBAR_BUTTON) X(             \
                    WINXP_SCROLLBAR_TRACK) X(WINXP_CHECKLIST) X(WINXP_SCROLLBUTTON) X(WINXP_TAB)             \
                    X(WINXP_TAB_LINE) X(WINXP_SIDECHENNEL_HANDLE) X(WINXP_SIDECHENNEL_BAR) X(                \
                        DEEPBLUE_BUTTON) X(DEEPBLUE_CHECKBOX) X(DEEPBLUE_RADIOBUTTON) X(DEEPBLUE_TITLEBTN)   \
                        X(DEEPBLUE_TITLE_LEFT) X(DEEPBLUE_TITLE_CLIENT) X(DEEPBLUE_TITLE_RIGHT) X(           \
                            DEEPBLUE_PROGRESSBAR) X(DEEPBLUE_TRACKBAR_BAR) X(DEEPBLUE_TRACKBAR_SLIDER)       \
                            X(DEEPBLUE_TRACKBAR_SLIDER_V) X(DEEPBLUE_SCROLLBAR_BUTTON) X(                    \
                                DEEPBLUE_SCROLLBAR_TRACK) X(DEEPBLUE_CHECKLIST) X(DEEPBLUE_TAB)              \
                                X(DEEPBLUE_TAB_LINE) X(DEEPBLUE_SIDECHENNEL_HANDLE) X(                       \
                                    DEEPBLUE_SIDECHENNEL_BAR) X(PROTEIN_BUTTON) X(PROTEIN_CHECKBOX)          \
                                    X(PROTEIN_RADIOBUTTON) X(PROTEIN_TITLEBTN) X(PROTEIN_TITLE_LEFT) X(      \
                                        PROTEIN_TITLE_CLIENT) X(PROTEIN_TITLE_RIGHT) X(PROTEIN_PROGRESSBAR)  \
                                        X(PROTEIN_TRACKBAR_BAR) X(PROTEIN_TRACKBAR_SLIDER) X(                \
                                            PROTEIN_TRACKBAR_SLIDER_V) X(PROTEIN_SCROLLBAR_BUTTON)           \
                                            X(PROTEIN_SCROLLBAR_TRACK) X(PROTEIN_CHECKLIST) X(               \
                                                PROTEIN_TAB) X(PROTEIN_TAB_LINE)                             \
                                                X(PROTEIN_SIDECHENNEL_HANDLE) X(PROTEIN_SIDECHENNEL_BAR) X(  \
                                                    BLUEGLASS_BUTTON) X(BLUEGLASS_CHECKBOX)                  \
                                                    X(BLUEGLASS_RADIOBUTTON) X(BLUEGLASS_TITLEBTN) X(        \
                                                        BLUEGLASS_TITLE_LEFT) X(BLUEGLASS_TITLE_CLIENT)      \
                                                        X(BLUEGLASS_TITLE_RIGHT) X(BLUEGLASS_PROGRESSBAR) X( \
                                                            BLUEGLASS_TRACKBAR_BAR)                          \
                                                            X(BLUEGLASS_TRACKBAR_SLIDER) X(                  \
                                                                BLUEGLASS_TRACKBAR_SLIDER_V)                 \
                                                                X(BLUEGLASS_SCROLLBAR_BUTTON) X(             \
                                                                    BLUEGLASS_SCROLLBAR_TRACK)               \
                                                                    X(BLUEGLASS_CHECKLIST) X(BLUEGLASS_TAB)  \
                                                                        X(BLUEGLASS_TAB_LINE)                \
                                                                            X(BLUEGLASS_SIDECHENNEL_HANDLE)  \
                                                                                X(BLUEGLASS_SIDECHENNEL_BAR) \
                                                                                    X(MORE_SCROLLBUTTON)
// clang-format on

namespace {
// Enumerators take their positions in SK_BUILTIN_PICTURES from 0, so MACOS_BUTTON is 0 and
// WINXP_BUTTON is 19. A table cell holding one of them indexes kPictureNames, and PictureCount is
// the number of pictures.
enum Picture : int32_t {
#define SK_PICTURE_ENUM(name) name,
    SK_BUILTIN_PICTURES(SK_PICTURE_ENUM)
#undef SK_PICTURE_ENUM
        PictureCount
};
// The names are built from the same list by stringizing, so kPictureNames[WINXP_BUTTON] is
// "WINXP_BUTTON" and the two arrays always agree in order.
const char* const kPictureNames[] = {
#define SK_PICTURE_NAME(name) #name,
    SK_BUILTIN_PICTURES(SK_PICTURE_NAME)
#undef SK_PICTURE_NAME
};
// The build fails if the name array and the enumeration ever differ in length.
static_assert(sizeof kPictureNames / sizeof kPictureNames[0] == PictureCount);
} // namespace

// Indexed by item number minus 1: item 1 is "ButtonImage". Each name's suffix (Image, Bool, Int,
// Color) matches the item's kind in SK_ITEM_TYPE. Theme files are read by these names.
const char* const SK_FILETHEME_ITEMNAME[item::Count] = {
    "ButtonImage",
    "ButtonTransparentBool",
    "CheckBoxImage",
    "RadioButtonImage",
    "TitleBarButtonImage",
    "TitleBarButtonTransparentBool",
    "TitleBarButtonLeftOffsetInt",
    "TitleBarButtonRightOffsetInt",
    "TitleBarButtonTopInt",
    "TitleBarLeftImage",
    "TitleBarClientImage",
    "TitleBarRightImage",
    "FormMinWidthInt",
    "FormRoundCornerInt",
    "FormBackgroundColor",
    "FormBorderColor",
    "FormBorderWidthInt",
    "MenuSelectedBorderColor",
    "MenuSelectedBackgroundColor",
    "MenuSelectedFontColor",
    "MenuBackgroundColor",
    "MenuFontColor",
    "MenuBarColor",
    "ProgressBarImage",
    "ControlBorderColor",
    "ControlBackgroundColor",
    "ControlFontColor",
    "TrackBarBarImage",
    "TrackBarSliderImage",
    "TrackBarSliderVImage",
    "ScrollBarBackgroundColor",
    "ScrollBarButtonImage",
    "ScrollBarSliderImage",
    "CheckListBoxImage",
    "ToolBarButtonBorderColor",
    "ToolBarButtonBackgroundColor",
    "ToolBarButtonDownBackgroundColor",
    "ScrollButtonImage",
    "TabControlTabImage",
    "TabControlBarImage",
    "SideChannelHandleImage",
    "SideChannelBarImage",
};

namespace {
// Short aliases keep the kind table aligned in rows of ten.
constexpr TskType S = TskType::Str, B = TskType::Bool, I = TskType::Int, C = TskType::Color;
}

// The kind of each item, in the same order as the names. Str marks a picture item whose cell holds
// an index into kPictureNames. The counts per row must stay aligned with SK_FILETHEME_ITEMNAME and
// with every theme table.
const TskType SK_ITEM_TYPE[item::Count] = {
    S, B, S, S, S, B, I, I, I, S, // 1-10
    S, S, I, I, C, C, I, C, C, C, // 11-20
    C, C, C, S, C, C, C, S, S, S, // 21-30
    C, S, S, S, C, C, C, S, S, S, // 31-40
    S, S,                         // 41-42
};

// clang-format off
const TskThemeDef SK_THEME_MACOS = {{
    MACOS_BUTTON, 1, MACOS_CHECKBOX, MACOS_RADIOBUTTON, MACOS_TITLEBTN, 0, 3, -2, 4, MACOS_TITLE_LEFT,
    MACOS_TITLE_CLIENT, MACOS_TITLE_RIGHT, 130, 0, 0xE7E7E7, 0x7F7F7F, 1, 0xC47339, 0xC47339, 0xFFFFFF,
    0x000000, 0x000000, 0x000000, MACOS_PROGRESSBAR, 0x7F7F7F, 0xE7E7E7, 0x000000, MACOS_TRACKBAR_BAR,
    MACOS_TRACKBAR_SLIDER, MACOS_TRACKBAR_SLIDER_V,
    0xC9C9C9, MACOS_SCROLLBAR_BUTTON, MACOS_SCROLLBAR_TRACK, MACOS_CHECKLIST, 0x474747, 0xEFEFEF, 0xD8D8D8,
    MACOS_SCROLLBUTTON, MACOS_TAB, MACOS_TAB_LINE,
    MACOS_SIDECHENNEL_HANDLE, MACOS_SIDECHENNEL_BAR,
}};

// Cells follow item order. For WinXP, cell 2 (ButtonTransparentBool) is 0, cells 7 to 9 (title bar
// button offsets and top) are 2, -2 and 5, cell 13 (FormMinWidthInt) is 150, cell 14
// (FormRoundCornerInt) is 13 and cell 17 (FormBorderWidthInt) is 3.
const TskThemeDef SK_THEME_WINXP = {{
    WINXP_BUTTON, 0, WINXP_CHECKBOX, WINXP_RADIOBUTTON, WINXP_TITLEBTN, 0, 2, -2, 5, WINXP_TITLE_LEFT,
    WINXP_TITLE_CLIENT, WINXP_TITLE_RIGHT, 150, 13, 0xDEEBEF, 0xC82C00, 3, 0xC66931, 0xEFD3C6, 0x000000,
    0xFFFFFF, 0x000000, 0xCED3D6, WINXP_PROGRESSBAR, 0x686868, 0xDEEBEF, 0xCF4602, WINXP_TRACKBAR_BAR,
    WINXP_TRACKBAR_SLIDER, WINXP_TRACKBAR_SLIDER_V,
    0xF9F9F9, WINXP_SCROLLBAR_BUTTON, WINXP_SCROLLBAR_TRACK, WINXP_CHECKLIST, 0xC66931, 0xEFD3C6, 0xE1AC93,
    WINXP_SCROLLBUTTON, WINXP_TAB, WINXP_TAB_LINE,
    WINXP_SIDECHENNEL_HANDLE, WINXP_SIDECHENNEL_BAR,
}};

// Cell 38 (ScrollButtonImage) is MORE_SCROLLBUTTON, as in Protein and BlueGlass, because the list
// holds no DeepBlue scroll button picture.
const TskThemeDef SK_THEME_DEEPBLUE = {{
    DEEPBLUE_BUTTON, 0, DEEPBLUE_CHECKBOX, DEEPBLUE_RADIOBUTTON, DEEPBLUE_TITLEBTN, 0, 0, 0, 2,
    DEEPBLUE_TITLE_LEFT,
    DEEPBLUE_TITLE_CLIENT, DEEPBLUE_TITLE_RIGHT, 130, 0, 0xE8E8E8, 0x000000, 1, 0xA04A44, 0xA04A44, 0xFFFFFF,
    0xFFFFFF, 0x000000, 0xCED3D6, DEEPBLUE_PROGRESSBAR, 0x000000, 0xE8E8E8, 0x000000, DEEPBLUE_TRACKBAR_BAR,
    DEEPBLUE_TRACKBAR_SLIDER, DEEPBLUE_TRACKBAR_SLIDER_V,
    0xF5F5F5, DEEPBLUE_SCROLLBAR_BUTTON, DEEPBLUE_SCROLLBAR_TRACK, DEEPBLUE_CHECKLIST, 0x474747, 0xEFEFEF,
    0xD8D8D8, MORE_SCROLLBUTTON, DEEPBLUE_TAB, DEEPBLUE_TAB_LINE,
    DEEPBLUE_SIDECHENNEL_HANDLE, DEEPBLUE_SIDECHENNEL_BAR,
}};

// For Protein, cell 6 (TitleBarButtonTransparentBool) is 1, and the title bar button offsets and
// top are 0, 0 and 2.
const TskThemeDef SK_THEME_PROTEIN = {{
    PROTEIN_BUTTON, 0, PROTEIN_CHECKBOX, PROTEIN_RADIOBUTTON, PROTEIN_TITLEBTN, 1, 0, 0, 2, PROTEIN_TITLE_LEFT,
    PROTEIN_TITLE_CLIENT, PROTEIN_TITLE_RIGHT, 130, 0, 0xFBFBFB, 0x000000, 1, 0xC4302D, 0xC4302D, 0xFFFFFF,
    0xFFFFFF, 0x000000, 0xCED3D6, PROTEIN_PROGRESSBAR, 0x000000, 0xFBFBFB, 0x000000, PROTEIN_TRACKBAR_BAR,
    PROTEIN_TRACKBAR_SLIDER, PROTEIN_TRACKBAR_SLIDER_V,
    0xF5F5F5, PROTEIN_SCROLLBAR_BUTTON, PROTEIN_SCROLLBAR_TRACK, PROTEIN_CHECKLIST, 0x474747, 0xEFEFEF,
    0xD8D8D8, MORE_SCROLLBUTTON, PROTEIN_TAB, PROTEIN_TAB_LINE,
    PROTEIN_SIDECHENNEL_HANDLE, PROTEIN_SIDECHENNEL_BAR,
}};

// For BlueGlass, both transparency flags, cells 2 and 6, are 1, the title bar button cells are 4,
// -3 and 6, FormMinWidthInt is 270 and FormRoundCornerInt is 11.
const TskThemeDef SK_THEME_BLUEGLASS = {{
    BLUEGLASS_BUTTON, 1, BLUEGLASS_CHECKBOX, BLUEGLASS_RADIOBUTTON, BLUEGLASS_TITLEBTN, 1, 4, -3, 6,
    BLUEGLASS_TITLE_LEFT,
    BLUEGLASS_TITLE_CLIENT, BLUEGLASS_TITLE_RIGHT, 270, 11, 0xE7E7E7, 0x000000, 1, 0xEC5E5E, 0xEC5E5E,
    0xFFFFFF,
    0xE7E7E7, 0x000000, 0xCED3D6, BLUEGLASS_PROGRESSBAR, 0x000000, 0xE7E7E7, 0x000000, BLUEGLASS_TRACKBAR_BAR,
    BLUEGLASS_TRACKBAR_SLIDER, BLUEGLASS_TRACKBAR_SLIDER_V,
    0xF4F4F4, BLUEGLASS_SCROLLBAR_BUTTON, BLUEGLASS_SCROLLBAR_TRACK, BLUEGLASS_CHECKLIST, 0x474747, 0xEFEFEF,
    0xD8D8D8, MORE_SCROLLBUTTON, BLUEGLASS_TAB, BLUEGLASS_TAB_LINE,
    BLUEGLASS_SIDECHENNEL_HANDLE, BLUEGLASS_SIDECHENNEL_BAR,
}};
// clang-format on

const char* ThemePictureName(int32_t cell) {
    // Values outside the picture list give an empty name rather than reading past kPictureNames.
    return cell >= 0 && cell < PictureCount ? kPictureNames[cell] : "";
}

namespace {

// An item's kind paired with the raw table value; how the value is read depends on the kind.
struct Cell {
    TskType kind;
    int32_t value;
};

// Only the five built-in styles have tables; any other style, like an item outside 1..item::Count,
// yields {Int, -1}.
Cell lookUp(TskUIStyle style, int itemId) {
    const TskThemeDef* def = nullptr;
    switch (style) {
    case TskUIStyle::MacOS:
        def = &SK_THEME_MACOS;
        break;
    case TskUIStyle::WinXP:
        def = &SK_THEME_WINXP;
        break;
    case TskUIStyle::DeepBlue:
        def = &SK_THEME_DEEPBLUE;
        break;
    case TskUIStyle::Protein:
        def = &SK_THEME_PROTEIN;
        break;
    case TskUIStyle::BlueGlass:
        def = &SK_THEME_BLUEGLASS;
        break;
    default:
        break;
    }
    if (!def || itemId < 1 || itemId > item::Count) return {TskType::Int, -1};
    // Item numbers are 1-based. For example, (WinXP, 13) gives {Int, 150}.
    return {SK_ITEM_TYPE[itemId - 1], def->cell[itemId - 1]};
}

} // namespace

void GetInsideThemeBitmap(TskUIStyle style, int itemId, Bitmap* bitmap, int count, int index) {
    // A null bitmap means there is nothing to write to.
    if (!bitmap) return;
    const Cell c = lookUp(style, itemId);
    Bitmap picture;
    // Only picture items load anything; for any other kind, or an unknown name, picture stays
    // empty.
    if (c.kind == TskType::Str) LoadSkinPicture(ThemePictureName(c.value), picture);
    // A count of 0 asks for the whole picture and leaves bitmap untouched when nothing was loaded.
    // A negative count goes on to SpitBitmap, which empties bitmap instead.
    if (count == 0) {
        if (!picture.isEmpty()) *bitmap = picture;
        return;
    }
    SpitBitmap(picture, *bitmap, count, index);
}

Color GetInsideThemeColor(TskUIStyle style, int itemId) {
    const Cell c = lookUp(style, itemId);
    // Only a Color cell gives its value; every other case gives 0, which cannot be told apart from
    // a Color cell holding 0.
    return c.kind == TskType::Color ? static_cast<Color>(c.value) : 0;
}

int GetInsideThemeInt(TskUIStyle style, int itemId) {
    const Cell c = lookUp(style, itemId);
    // The default -1 covers non-Int items, unknown styles and out-of-range ids. Real values can be
    // negative too: (WinXP, 8) gives -2.
    return c.kind == TskType::Int ? c.value : -1;
}

bool GetInsideThemeBool(TskUIStyle style, int itemId) {
    const Cell c = lookUp(style, itemId);
    // Only the low byte of a Bool cell counts: 1 gives true, while 0 and 0x100 give false.
    return c.kind == TskType::Bool && (c.value & 0xFF) != 0;
}

} // namespace orvo::skin
