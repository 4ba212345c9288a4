/*
 * Loads a binary as a data file and prints from its resources. It prints the sizes in the first
 * icon group that the system can make icons from, whether MAINICON loads, the fixed and string
 * version fields, and manifest resource 1. Each part prints nothing when its resource is absent or
 * too short.
 */
#include "resource_readback.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

#pragma pack(push, 2)
// One entry of the stored icon directory. It is packed to 2 bytes so its 14 bytes (4 + 2 + 2 + 4 +
// 2) have no padding before id.
struct GroupIconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct GroupIconHeader {
    WORD reserved, type, count;
};
#pragma pack(pop)

// Empty when any step fails. The view points into the loaded module, so it is only valid until the
// module is freed.
std::string_view resourceBytes(HMODULE module, LPCSTR name, LPCSTR type) {
    HRSRC found = FindResourceA(module, name, type);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    return data ? std::string_view(static_cast<const char*>(data), SizeofResource(module, found))
                : std::string_view();
}

// A name string lives only during the callback: it is copied, "#n" standing for a number.
BOOL CALLBACK firstName(HMODULE, LPCSTR, LPSTR name, LONG_PTR out) {
    auto& copy = *reinterpret_cast<std::string*>(out);
    if (IS_INTRESOURCE(name)) {
        copy = std::to_string(reinterpret_cast<uintptr_t>(name));
        copy.insert(copy.begin(), '#');
    } else {
        copy = name;
    }
    // Returning FALSE stops the enumeration after the first name.
    return FALSE;
}

// "icons 16 24 ...": each picture of the first icon group that the system turns into an icon.
void printIcons(HMODULE module) {
    std::string group;
    EnumResourceNamesA(module, RT_GROUP_ICON, firstName, reinterpret_cast<LONG_PTR>(&group));
    std::string_view dir =
        group.empty() ? std::string_view() : resourceBytes(module, group.c_str(), RT_GROUP_ICON);
    if (dir.size() < sizeof(GroupIconHeader)) return;
    const auto* header = reinterpret_cast<const GroupIconHeader*>(dir.data());
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 1);
    // Makes sure all count entries of 14 bytes lie within the directory before any is read.
    if (dir.size() < sizeof(GroupIconHeader) + header->count * sizeof(GroupIconEntry)) return;
    std::printf("icons");
    for (int i = 0; i < header->count; ++i) {
        std::string_view picture = resourceBytes(module, MAKEINTRESOURCEA(entries[i].id), RT_ICON);
        // A stored width of 0 stands for 256 in the icon format.
        const int size = entries[i].width ? entries[i].width : 256;
        HICON icon = picture.empty()
                         ? nullptr
                         : CreateIconFromResourceEx(
                               reinterpret_cast<PBYTE>(const_cast<char*>(picture.data())),
                               static_cast<DWORD>(picture.size()), TRUE, 0x00030000, size, size, 0);
        // Pictures that are missing or that the system cannot turn into an icon are skipped, so
        // only sizes that load get printed.
        if (!icon) continue;
        std::printf(" %d", size);
        DestroyIcon(icon);
    }
    std::printf("\n");
}

void printVersion(const char* path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    // A zero size leaves the vector empty, and the function returns before reading anything.
    std::vector<char> info(size);
    if (!size || !GetFileVersionInfoA(path, 0, size, info.data())) return;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && fixed)
        std::printf("FixedVersion=%lu.%lu.%lu.%lu\n", fixed->dwFileVersionMS >> 16,
                    fixed->dwFileVersionMS & 0xFFFF, fixed->dwFileVersionLS >> 16,
                    fixed->dwFileVersionLS & 0xFFFF);
    for (const char* name :
         {"ProductName", "ProductVersion", "FileVersion", "FileDescription", "OriginalFilename"}) {
        char* value = nullptr;
        // Only the one string table named here is read, so a binary whose strings sit under
        // another language block prints no strings.
        const std::string query = std::string("\\StringFileInfo\\040904B0\\") + name;
        if (VerQueryValueA(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && value)
            std::printf("%s=%s\n", name, value);
    }
}

} // namespace

int readResources(const char* path) {
    HMODULE module = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return 1;
    printIcons(module);
    // The icon the program's windows get, by the name the platform adapter asks for.
    if (LoadIconA(module, "MAINICON")) std::printf("window icon MAINICON\n"); // shared: not destroyed
    printVersion(path);
    // Resource type 24 is RT_MANIFEST, and id 1 is where an executable's manifest sits.
    std::string_view manifest = resourceBytes(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    if (!manifest.empty())
        std::printf("manifest\n%.*s\n", static_cast<int>(manifest.size()), manifest.data());
    // Freed only after every view into the module has been printed.
    FreeLibrary(module);
    return 0;
}
