/*
 * Tests file-based themes against the fixture's `sim` file store. Each test writes theme bytes
 * with TskThemeFileWriter into `sim`, points a TskFileTheme at a path, and checks which file it
 * resolves, what colours it reports, and how attached controls and the theme manager react. Files
 * must be put into `sim` before setThemeFile, because that call is where the search and the load
 * happen. Destroying a theme is tested as well: attached controls and the manager drop their
 * pointer to it and fall back to DeepBlue.
 */
#include "SkinFixture.h"
#include "framework/Exception.h"
#include "skin/BuiltInFileTheme.h"
#include "skin/CheckBox.h"
#include "skin/Skedit.h"
#include "skin/Skthemefile.h"
#include "skin/Skthemes.h"
#include "skin/ThemeFileWriter.h"
#include "skin/ThemeManager.h"

#include <cstdio>
#include <vector>

namespace {

using namespace orvo;
using namespace orvo::skin;

// Adds two helpers: one builds theme file bytes in memory, the other creates a named theme on the
// fixture form.
class FileThemeTest : public SkinFixture {
protected:
    // A theme file whose ControlBorderColor is `border`.
    std::string themeBytes(int32_t border) {
        // Each file holds two items, the varying ControlBorderColor integer and a fixed
        // ButtonTransparentBool, and is never read back from the path given to the writer here.
        TskThemeFileWriter w("C:\\scratch.skn");
        w.AddInteger("ControlBorderColor", border);
        w.AddBool("ButtonTransparentBool", true);
        const std::vector<uint8_t> b = w.Bytes();
        // The vector is copied into a std::string because sim.putFile takes file contents as a
        // string.
        return std::string(b.begin(), b.end());
    }
    TskFileTheme* newTheme() {
        // The fixture form is passed to the constructor; a test that needs the theme gone calls
        // Component::destroy itself.
        auto* t = new TskFileTheme(form);
        t->setName("Theme1");
        return t;
    }
};

// Checks the search order of setThemeFile: the given path as it stands, then the executable's
// folder, the Windows folder and the System32 folder, each with the file name alone. A file found
// nowhere leaves themeFile empty and canUse false.
TEST_F(FileThemeTest, SearchOrderOfSetThemeFile) {
    // Each fallback folder ends with a backslash, so the file name is appended directly.
    const std::string exe = "C:\\Program Files\\Orvo Duzada\\", win = "C:\\Windows\\",
                      sys = "C:\\Windows\\System32\\";
    struct Case {
        std::string value;
        std::vector<std::string> present;
        std::string found; // empty: found nowhere
    };
    // Case 1 shows an existing given path beats the same name in the executable's folder, case 2
    // the executable's folder beats Windows, and case 3 Windows beats System32.
    const std::vector<Case> cases = {
        {"D:\\Skins\\a.skn", {"D:\\Skins\\a.skn", exe + "a.skn"}, "D:\\Skins\\a.skn"},
        {"a.skn", {exe + "a.skn", win + "a.skn"}, exe + "a.skn"},
        {"D:\\gone\\a.skn", {win + "a.skn", sys + "a.skn"}, win + "a.skn"},
        {"D:\\gone\\a.skn", {sys + "a.skn"}, sys + "a.skn"},
        {"D:\\gone\\a.skn", {}, ""},
    };
    for (const Case& c : cases) {
        // All four candidate locations are cleared before each case so files left by the previous
        // case cannot change which one is found.
        for (const std::string& f :
             {std::string("D:\\Skins\\a.skn"), exe + "a.skn", win + "a.skn", sys + "a.skn"})
            sim.deleteFile(f);
        for (const std::string& f : c.present) sim.putFile(f, themeBytes(0x123456));
        TskFileTheme* theme = newTheme();
        theme->setThemeFile(c.value);
        EXPECT_EQ(theme->themeFile(), c.found) << c.value;
        EXPECT_EQ(theme->canUse(), !c.found.empty()) << c.value;
        Component::destroy(theme);
    }
}

// setThemeFile compares the new text with the current one. Repeating identical text keeps colour 1
// even though the file now holds 2, while another spelling of the same path loads again.
TEST_F(FileThemeTest, SameValueDoesNotReload) {
    sim.putFile("C:\\a.skn", themeBytes(1));
    TskFileTheme* theme = newTheme();
    theme->setThemeFile("C:\\a.skn");
    EXPECT_EQ(theme->getColor(item::ControlBorderColor), 1u);
    sim.putFile("C:\\a.skn", themeBytes(2));
    theme->setThemeFile("C:\\a.skn");
    EXPECT_EQ(theme->getColor(item::ControlBorderColor), 1u);
    theme->setThemeFile("c:\\A.skn"); // another text for the same file loads again
    EXPECT_EQ(theme->getColor(item::ControlBorderColor), 2u);
    // FormMinWidthInt is not among the two written items, so -1 is what the theme reports for an
    // item its file lacks.
    EXPECT_EQ(theme->getInt(item::FormMinWidthInt), -1);
}

// A file that fails to load throws Exception with a fixed message. The theme keeps the file name,
// usability and colour 7 of the last good load.
TEST_F(FileThemeTest, InvalidOrDamagedFilesRaiseAndChangeNothing) {
    sim.putFile("C:\\good.skn", themeBytes(7));
    std::string damaged = themeBytes(8);
    // One byte of an otherwise valid file is overwritten, so only that field is wrong.
    damaged[12] = 16; // header size
    sim.putFile("C:\\damaged.skn", damaged);
    sim.putFile("C:\\plain.skn", "not a theme at all");
    TskFileTheme* theme = newTheme();
    theme->setThemeFile("C:\\good.skn");
    for (const char* bad : {"C:\\damaged.skn", "C:\\plain.skn"}) {
        try {
            theme->setThemeFile(bad);
            // Reached only when setThemeFile did not throw.
            ADD_FAILURE() << bad;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Invalid skin file for SkinKit!");
        }
        EXPECT_EQ(theme->themeFile(), "C:\\good.skn");
        EXPECT_TRUE(theme->canUse());
        EXPECT_EQ(theme->getColor(item::ControlBorderColor), 7u);
    }
}

// Before any file is loaded, an edit set to FromThemeFile shows DeepBlue's built-in border colour.
// Loading the file changes the attached edit's colour with no call on the edit. Destroying the
// theme detaches it and resets its style to DeepBlue.
TEST_F(FileThemeTest, LoadingMakesAttachedControlsReadTheFile) {
    sim.putFile("C:\\a.skn", themeBytes(0x00ABCDEF));
    TskFileTheme* theme = newTheme();
    auto* edit = new TskEdit(form);
    edit->setParent(form);
    edit->setUIStyle(TskUIStyle::FromThemeFile);
    edit->setFileTheme(theme);
    EXPECT_EQ(edit->borderColor(), GetInsideThemeColor(TskUIStyle::DeepBlue, item::ControlBorderColor));
    theme->setThemeFile("C:\\a.skn");
    EXPECT_EQ(edit->borderColor(), 0x00ABCDEFu);
    Component::destroy(theme);
    EXPECT_EQ(edit->fileTheme(), nullptr);
    EXPECT_EQ(edit->uiStyle(), TskUIStyle::DeepBlue);
}

// Turns bytes into upper-case hex pairs, the form the description text uses inside braces. For
// example, bytes 0x0A and 0xFF become "0AFF".
std::string hex(const std::string& bytes) {
    std::string out;
    char b[3];
    // snprintf writes two digits plus the terminating zero into the three-byte buffer, and the
    // comma operator appends each pair in the same loop statement.
    for (unsigned char c : bytes) std::snprintf(b, sizeof b, "%02X", c), out += b;
    return out;
}

// A built-in theme loaded from a form description writes SkinData to a temporary file under
// C:\Temp and loads from it. SKINKIT.skn already exists there, so the theme takes SKINKIT1.skn,
// leaves the existing file as it was, and removes its own after loading. The ThemeFile value from
// the description becomes sourceFile.
TEST_F(FileThemeTest, SkinDataFromTheFormDescriptionGoesThroughATemporaryFile) {
    sim.putFile("C:\\Temp\\SKINKIT.skn", "someone else's");
    form->loadDescriptionText(
        "object F: TForm\n  object Builtin: TskBuiltInFileTheme\n    ThemeFile = 'D:\\dev\\x.skn'\n"
        "    SkinData = {" +
        hex(themeBytes(42)) + "}\n  end\nend\n");
    auto* theme = dynamic_cast<TskBuiltInFileTheme*>(form->findComponent("Builtin"));
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(theme->canUse());
    EXPECT_EQ(theme->getColor(item::ControlBorderColor), 42u);
    EXPECT_EQ(theme->sourceFile(), "D:\\dev\\x.skn");
    EXPECT_EQ(theme->themeFile(), "C:\\Temp\\SKINKIT1.skn");
    EXPECT_FALSE(sim.fileExists("C:\\Temp\\SKINKIT1.skn"));
    std::string kept;
    EXPECT_TRUE(sim.fileText("C:\\Temp\\SKINKIT.skn", kept));
    EXPECT_EQ(kept, "someone else's");
    EXPECT_TRUE(theme->WriteSkinData().empty()); // its source file is not on this machine
}

// SkinData that is not a valid theme makes loadDescriptionText throw, and no temporary file is
// left under the first name.
TEST_F(FileThemeTest, BadSkinDataFailsTheLoadAndLeavesNoTemporaryFile) {
    EXPECT_THROW(form->loadDescriptionText("object F: TForm\n  object Builtin: TskBuiltInFileTheme\n"
                                           "    SkinData = {" +
                                           hex("SkinKit_TBx and more bytes") + "}\n  end\nend\n"),
                 Exception);
    EXPECT_FALSE(sim.fileExists("C:\\Temp\\SKINKIT.skn"));
}

// SetUIStyle on the manager reaches only listed components present on the form; an unknown name
// stays in the list. A repeated style fires onUIStyleChanged once. Destroying a listed component
// removes its name from the list. Destroying the manager's file theme clears it from the manager
// and the boxes, resets the manager to DeepBlue, and fires no event.
TEST_F(FileThemeTest, ThemeManagerStylesItsListAndForgetsRemovedComponents) {
    std::vector<TskCheckBox*> boxes;
    for (const char* name : {"cb1", "cb2", "cb3"}) {
        auto* b = new TskCheckBox(form);
        b->setParent(form);
        b->setName(name);
        boxes.push_back(b);
    }
    auto* manager = new TskThemeManager(form);
    int changed = 0;
    manager->onUIStyleChanged = [&](Component*) { ++changed; };
    manager->SetList({"cb1", "cb2", "nothere"});
    manager->SetUIStyle(TskUIStyle::WinXP);
    manager->SetUIStyle(TskUIStyle::WinXP);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(boxes[0]->uiStyle(), TskUIStyle::WinXP);
    EXPECT_EQ(boxes[1]->uiStyle(), TskUIStyle::WinXP);
    // cb3 is not listed, so it keeps the default DeepBlue.
    EXPECT_EQ(boxes[2]->uiStyle(), TskUIStyle::DeepBlue);
    Component::destroy(boxes[1]);
    // Only the destroyed component's name goes; nothere remains even though it never matched a
    // component.
    EXPECT_EQ(manager->compList(), (std::vector<std::string>{"cb1", "nothere"}));

    TskFileTheme* theme = newTheme();
    manager->SetFileTheme(theme);
    EXPECT_EQ(boxes[0]->fileTheme(), theme);
    Component::destroy(theme);
    EXPECT_EQ(manager->fileTheme(), nullptr);
    EXPECT_EQ(manager->uiStyle(), TskUIStyle::DeepBlue);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(boxes[0]->fileTheme(), nullptr);
}

} // namespace
