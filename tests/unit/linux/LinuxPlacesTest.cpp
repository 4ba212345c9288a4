// Where the native Linux program keeps its settings, and the autostart entry it writes.
#include "app/LinuxPlaces.h"

#include <gtest/gtest.h>

namespace {

using namespace orvo;

// writable says whether the program's folder takes files. configHome and home may be null.
struct FolderCase {
    const char* what;
    bool writable;
    const char* configHome;
    const char* home;
    const char* expected;
};

// A writable program folder wins. Otherwise an absolute configuration folder gets "orvo-duzada/"
// without doubling a slash, then an absolute home gets ".config/orvo-duzada/". An empty or
// relative value counts as unset. With neither usable, the program's folder is used anyway.
const FolderCase kFolderCases[] = {
    {"the program's folder takes files", true, "/c", "/h", "/opt/od/"},
    {"read-only: the configuration folder", false, "/c", "/h", "/c/orvo-duzada/"},
    {"configuration folder with its separator", false, "/c/", "/h", "/c/orvo-duzada/"},
    {"no configuration folder: home's", false, nullptr, "/h", "/h/.config/orvo-duzada/"},
    {"empty configuration folder counts as unset", false, "", "/h/", "/h/.config/orvo-duzada/"},
    {"relative configuration folder counts as unset", false, "cfg", "/h", "/h/.config/orvo-duzada/"},
    {"neither: the program's folder still", false, nullptr, nullptr, "/opt/od/"},
    {"relative home counts as unset", false, nullptr, "h", "/opt/od/"},
};

TEST(LinuxPlaces, OptionFolder) {
    for (const FolderCase& c : kFolderCases)
        EXPECT_EQ(chooseOptionFolder("/opt/od/", c.writable, c.configHome, c.home), c.expected) << c.what;
}

TEST(LinuxPlaces, AutostartFolder) {
    // The same order as above: configuration folder, then home's .config. When neither is
    // absolute, the result is an empty string.
    EXPECT_EQ(autostartFolder("/c", "/h"), "/c/autostart/");
    EXPECT_EQ(autostartFolder(nullptr, "/h"), "/h/.config/autostart/");
    EXPECT_EQ(autostartFolder("rel", nullptr), "");
    EXPECT_EQ(autostartFolder(nullptr, nullptr), "");
}

struct ExecCase {
    const char* what;
    const char* path;
    const char* expected; // as the file holds it
};

const ExecCase kExecCases[] = {
    {"plain", "/opt/od/orvo-duzada", R"("/opt/od/orvo-duzada" -start)"},
    {"blank", "/home/a b/orvo-duzada", R"("/home/a b/orvo-duzada" -start)"},
    {"double quote", "/x\"y/od", R"("/x\\"y/od" -start)"},
    {"dollar and backtick", "/x$y`z/od", R"("/x\\$y\\`z/od" -start)"},
    {"backslash", "/x\\y/od", R"("/x\\\\y/od" -start)"},
    {"percent is no field code", "/100%/od", R"("/100%%/od" -start)"},
    {"line break stays on its line", "/x\ny/od", R"("/x\ny/od" -start)"},
    {"tab", "/x\ty/od", R"("/x\ty/od" -start)"},
};

TEST(LinuxPlaces, AutostartExecIsQuotedAndEscaped) {
    for (const ExecCase& c : kExecCases) EXPECT_EQ(autostartExec(c.path), c.expected) << c.what;
}

TEST(LinuxPlaces, AutostartEntry) {
    const std::string text = autostartEntryText("/opt/od/orvo-duzada");
    // rfind at position 0 equal to 0 means the text starts with the entry's header.
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
    for (const char* line :
         {"\nType=Application\n", "\nName=Orvo Duzada\n", "\nExec=\"/opt/od/orvo-duzada\" -start\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // One entry per line: whatever the path holds, no line of it becomes a key of its own.
    const std::string odd = autostartEntryText("/x\nHidden=true\n/od");
    EXPECT_EQ(odd.find("\nHidden=true\n"), std::string::npos);
}

} // namespace
