// The display scale from the resource database's text.
#include "platform/x11/XftDpi.h"

#include <gtest/gtest.h>

namespace {

// resources is the database text, and expected is the scale it should give.
struct DpiCase {
    const char* what;
    const char* resources;
    int expected;
};

// Only a line named exactly Xft.dpi counts, with blanks or tabs allowed around the name and value.
// A fractional value rounds to the nearest whole number. An empty, non-numeric, partly numeric,
// zero, negative, non-finite or absurdly large value is ignored. The last line that passes wins,
// and 96 is used when none does.
const DpiCase kDpiCases[] = {
    {"no resources", "", 96},
    {"no Xft.dpi line", "Xft.antialias:\t1\nXcursor.size:\t24\n", 96},
    {"whole number", "Xft.dpi:\t144\n", 144},
    {"blanks around", "  Xft.dpi :   120  \n", 120},
    {"fraction rounded", "Xft.dpi:\t95.6\n", 96},
    {"fraction rounded down", "Xft.dpi:\t143.4\n", 143},
    {"among other lines", "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", 192},
    {"the last line wins", "Xft.dpi:\t120\nXft.dpi:\t144\n", 144},
    {"no final line break", "Xft.dpi:\t168", 168},
    {"carriage return", "Xft.dpi:\t144\r\n", 144},
    {"another program's dpi", "Xterm.dpi:\t200\n", 96},
    {"a longer name", "Xft.dpiX:\t200\n", 96},
    {"not a number", "Xft.dpi:\tlarge\n", 96},
    {"number and rubbish", "Xft.dpi:\t144px\n", 96},
    {"empty value", "Xft.dpi:\n", 96},
    {"zero", "Xft.dpi:\t0\n", 96},
    {"negative", "Xft.dpi:\t-96\n", 96},
    {"absurdly large", "Xft.dpi:\t100000\n", 96},
    {"not finite", "Xft.dpi:\tinf\n", 96},
    {"a bad line keeps an earlier good one", "Xft.dpi:\t144\nXft.dpi:\tbad\n", 144},
};

TEST(XftDpi, ReadsTheDisplayScale) {
    for (const DpiCase& c : kDpiCases) EXPECT_EQ(orvo::x11::xftDpiOf(c.resources), c.expected) << c.what;
}

} // namespace
