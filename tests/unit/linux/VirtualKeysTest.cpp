// X key symbols and the framework's virtual keys, both ways.
#include "platform/x11/VirtualKeys.h"
#include "platform/Messages.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using orvo::x11::keysymsOf;
using orvo::x11::virtualKeyOf;

// key is the framework's virtual key, or 0 for a symbol it does not know.
struct KeyCase {
    const char* what;
    unsigned long keysym;
    int key;
};

// Letters of either case give the capital letter, and keypad digits give the plain digit. Keypad
// Enter gives Return, left tab gives Tab, and keypad arrows give arrows. F5 and a zero symbol give
// 0.
const KeyCase kKeyCases[] = {
    {"small letter", XK_q, 'Q'},
    {"capital letter", XK_Q, 'Q'},
    {"digit", XK_7, '7'},
    {"keypad digit", XK_KP_3, '3'},
    {"return", XK_Return, orvo::vk::Return},
    {"keypad enter", XK_KP_Enter, orvo::vk::Return},
    {"right shift", XK_Shift_R, orvo::vk::Shift},
    {"left control", XK_Control_L, orvo::vk::Control},
    {"alt", XK_Alt_L, orvo::vk::Menu},
    {"backspace", XK_BackSpace, orvo::vk::Back},
    {"tab back", XK_ISO_Left_Tab, orvo::vk::Tab},
    {"page down", XK_Next, orvo::vk::Next},
    {"arrow", XK_Left, orvo::vk::Left},
    {"keypad arrow", XK_KP_Up, orvo::vk::Up},
    {"delete", XK_Delete, orvo::vk::Delete},
    {"unknown key", XK_F5, 0},
    {"no symbol", 0, 0},
};

TEST(VirtualKeys, NameTheKeysTheFrameworkKnows) {
    for (const KeyCase& c : kKeyCases) EXPECT_EQ(virtualKeyOf(c.keysym), c.key) << c.what;
}

// isKeyDown asks for every key symbol of a virtual key: each must lead back to it.
TEST(VirtualKeys, EveryKnownKeyIsFoundAgainByItsSymbols) {
    for (const KeyCase& c : kKeyCases) {
        // Rows with key 0 have no symbols to look up.
        if (!c.key) continue;
        // keysymsOf is the reverse lookup: every symbol it lists for a key must map back to that
        // same key.
        const auto symbols = keysymsOf(c.key);
        EXPECT_FALSE(symbols.empty()) << c.what;
        for (unsigned long symbol : symbols) EXPECT_EQ(virtualKeyOf(symbol), c.key) << c.what;
    }
    // The list for Shift must cover both the left and the right key.
    const auto shifts = keysymsOf(orvo::vk::Shift);
    EXPECT_NE(std::find(shifts.begin(), shifts.end(), XK_Shift_L), shifts.end());
    EXPECT_NE(std::find(shifts.begin(), shifts.end(), XK_Shift_R), shifts.end());
    // A virtual key the mapping does not know gives an empty list.
    EXPECT_TRUE(keysymsOf(0x7F).empty());
}

} // namespace
