// Measures the native Linux program from outside, on the display in $DISPLAY.
#include "Commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Prints the commands to stderr and returns 2, the same status the commands use for bad arguments;
// every malformed command line ends here.
int usage() {
    std::fputs("usage: x11-measure COMMAND ...\n"
               "  frame-rate X Y W H SECONDS [GAP-MS]    frames a second seen in the rectangle: changes of\n"
               "                                         its picture, those under GAP-MS (3) apart as one\n"
               "  paint-rate X Y W H SECONDS [GAP-MS]    frames a second painted into the rectangle: the\n"
               "                                         server's damage reports there, changed or not,\n"
               "                                         those under GAP-MS (3) apart as one\n"
               "  band-copy X Y W H FPS SECONDS [window] the yardstick: reads the band and puts it back one\n"
               "                                         row turned, FPS times a second, onto the root (or\n"
               "                                         into a window of its own over the band)\n",
               stderr);
    return 2;
}

// Accepts the text only when strtod consumed all of it: "3" and "2.5" pass, while "" and "3x"
// fail.
bool number(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

// Parses count arguments in order into values and stops at the first one that is not a number.
bool numbers(char** argv, int count, double* values) {
    for (int i = 0; i < count; ++i)
        if (!number(argv[i], values[i])) return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    // Room for the six numbers band-copy needs; the two rate commands use five.
    double v[6] = {};
    // argc 7 is the program, the command and five numbers, and 8 adds GAP-MS; pixel coordinates
    // are truncated toward zero by the casts, so 10.9 becomes 10.
    if (command == "frame-rate" && (argc == 7 || argc == 8) && numbers(argv + 2, 5, v)) {
        // By default, changes under 3 ms apart count as one frame.
        double gap = 3;
        if (argc == 8 && !number(argv[7], gap)) return usage();
        return xmeasure::frameRate(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                                   static_cast<int>(v[3]), v[4], gap);
    }
    if (command == "paint-rate" && (argc == 7 || argc == 8) && numbers(argv + 2, 5, v)) {
        double gap = 3;
        if (argc == 8 && !number(argv[7], gap)) return usage();
        return xmeasure::paintRate(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                                   static_cast<int>(v[3]), v[4], gap);
    }
    if (command == "band-copy" && (argc == 8 || argc == 9) && numbers(argv + 2, 6, v)) {
        // A ninth argument must be exactly the word window; anything else is a usage error rather
        // than being ignored.
        const bool window = argc == 9;
        if (window && std::strcmp(argv[8], "window") != 0) return usage();
        return xmeasure::bandCopy(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                                  static_cast<int>(v[3]), v[4], v[5], window);
    }
    // Unknown commands, wrong argument counts and non-numbers all fall through to here.
    return usage();
}
