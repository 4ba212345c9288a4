// What the command line asks of the stand-in shell.
#pragma once

#include <optional>
#include <string>

enum class Layout { Classic, Worker, ProgmanWorker };

const char* layoutName(Layout layout);
std::optional<Layout> layoutNamed(const std::string& name);

struct ShellOptions {
    Layout layout = Layout::Classic;
    // Where 0x052C takes the classic layout; none keeps it (Windows 7 and before).
    std::optional<Layout> switchOn052C = Layout::Worker;
    bool iconsHidden = false;
    bool announceTaskbar = false;
    std::string wallpaper = "C:\\wallpaper.bmp";
};

// Empty on a usage error, after printing the usage text.
std::optional<ShellOptions> parseOptions(int argc, char** argv);
