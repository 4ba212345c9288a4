/*
 * Translates between X key symbols and the framework's virtual key codes. Letters and digits,
 * keypad digits included, go by arithmetic on contiguous ranges. Every other known key goes
 * through one table, which can list several symbols for the same key, so the reverse lookup
 * returns all of them.
 */
#include "VirtualKeys.h"

#include "../Messages.h"

#include <X11/keysym.h>

#include <utility>

namespace orvo::x11 {

namespace {

const std::pair<unsigned long, int> kNamedKeys[] = {
    {XK_BackSpace, vk::Back}, {XK_Tab, vk::Tab},           {XK_ISO_Left_Tab, vk::Tab},
    {XK_Return, vk::Return},  {XK_KP_Enter, vk::Return},   {XK_Shift_L, vk::Shift},
    {XK_Shift_R, vk::Shift},  {XK_Control_L, vk::Control}, {XK_Control_R, vk::Control},
    {XK_Alt_L, vk::Menu},     {XK_Alt_R, vk::Menu},        {XK_Escape, vk::Escape},
    {XK_space, vk::Space},    {XK_Prior, vk::Prior},       {XK_Next, vk::Next},
    {XK_End, vk::End},        {XK_Home, vk::Home},         {XK_Left, vk::Left},
    {XK_Up, vk::Up},          {XK_Right, vk::Right},       {XK_Down, vk::Down},
    {XK_Insert, vk::Insert},  {XK_Delete, vk::Delete},     {XK_KP_Left, vk::Left},
    {XK_KP_Up, vk::Up},       {XK_KP_Right, vk::Right},    {XK_KP_Down, vk::Down},
};

} // namespace

int virtualKeyOf(unsigned long keysym) {
    // Both cases give the uppercase code: XK_q and XK_Q each give 'Q'.
    if (keysym >= XK_a && keysym <= XK_z) return static_cast<int>('A' + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z) return static_cast<int>('A' + (keysym - XK_A));
    if (keysym >= XK_0 && keysym <= XK_9) return static_cast<int>('0' + (keysym - XK_0));
    // Keypad digits share the main digits' codes, so XK_KP_7 gives '7'.
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return static_cast<int>('0' + (keysym - XK_KP_0));
    for (const auto& [sym, key] : kNamedKeys)
        if (sym == keysym) return key;
    return 0;
}

std::vector<unsigned long> keysymsOf(int virtualKey) {
    // A letter maps back only to its lowercase symbol, and a digit only to the main-row symbol.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return {static_cast<unsigned long>(XK_a + (virtualKey - 'A'))};
    if (virtualKey >= '0' && virtualKey <= '9')
        return {static_cast<unsigned long>(XK_0 + (virtualKey - '0'))};
    std::vector<unsigned long> found;
    for (const auto& [sym, key] : kNamedKeys)
        if (key == virtualKey) found.push_back(sym);
    return found;
}

} // namespace orvo::x11
