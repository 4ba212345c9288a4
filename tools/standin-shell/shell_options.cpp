/*
 * Reads the command line into ShellOptions, starting from its defaults, and converts between
 * Layout values and their names. Any unknown or incomplete argument prints the usage text and
 * yields an empty result.
 */
#include "shell_options.h"

#include "shell_messages.h"

#include <cstdio>

namespace {

void usage() {
    // The two private message numbers are printed in hex from shell_messages.h, so the text
    // follows their definitions.
    std::fprintf(
        stderr,
        "usage: duzada-shell [classic|worker|progman-worker] [options]\n"
        "  --icons-hidden               the view host hidden, as with desktop icons off\n"
        "  --switch-on-052c <layout>    where message 0x052C to Progman takes the classic\n"
        "                               layout: worker (default), progman-worker or none\n"
        "  --announce-taskbar           broadcasts \"TaskbarCreated\" once the layers are up\n"
        "  --wallpaper <file.bmp>       default C:\\wallpaper.bmp\n"
        "Posted to Progman (\"Program Manager\") from outside:\n"
        "  0x%X wParam 0|1|2            switch to classic|worker|progman-worker now\n"
        "  0x%X wParam 0|1              show|hide the desktop icons\n"
        "  WM_CLOSE                     ends the stand-in\n"
        "Prints each icon as \"icon <n> <x> <y> <w> <h> <RRGGBB>\" at start, the layers' handles as\n"
        "\"layout <name> ...\" after every change of layout, and each WM_PRINT or WM_PRINTCLIENT\n"
        "it answers.\n",
        kForceLayoutMessage, kIconsHiddenMessage);
}

} // namespace

const char* layoutName(Layout layout) {
    switch (layout) {
    case Layout::Classic:
        return "classic";
    case Layout::Worker:
        return "worker";
    case Layout::ProgmanWorker:
        return "progman-worker";
    }
    // Reached only by a value outside the three enumerators.
    return "?";
}

std::optional<Layout> layoutNamed(const std::string& name) {
    for (Layout l : {Layout::Classic, Layout::Worker, Layout::ProgmanWorker})
        if (name == layoutName(l)) return l;
    return std::nullopt;
}

std::optional<ShellOptions> parseOptions(int argc, char** argv) {
    ShellOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag that needs a value but comes last fails its own test and falls through to
        // layoutNamed, which refuses it, so the usage text is printed.
        const bool hasValue = i + 1 < argc;
        if (arg == "--icons-hidden") {
            o.iconsHidden = true;
        } else if (arg == "--announce-taskbar") {
            o.announceTaskbar = true;
        } else if (arg == "--wallpaper" && hasValue) {
            o.wallpaper = argv[++i];
        } else if (arg == "--switch-on-052c" && hasValue) {
            const std::string target = argv[++i];
            o.switchOn052C = layoutNamed(target);
            // classic is refused although it names a layout. "none" leaves switchOn052C empty, so
            // spawnWorker keeps the classic layout.
            if (target == "classic" || (!o.switchOn052C && target != "none")) {
                usage();
                return std::nullopt;
            }
        } else if (auto layout = layoutNamed(arg)) {
            o.layout = *layout;
        } else {
            usage();
            return std::nullopt;
        }
    }
    return o;
}
