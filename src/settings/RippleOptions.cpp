/*
 * The defaults cover the whole screen, with the mirror starting two thirds down: a height of 900
 * gives 600.
 */
#include "RippleOptions.h"

namespace orvo {

RippleOptions RippleOptions::defaults(int screenWidth, int screenHeight) {
    RippleOptions o;
    o.right = screenWidth;
    o.bottom = screenHeight;
    o.mirrorTop = (2 * screenHeight) / 3;
    o.mirrorBottom = screenHeight;
    return o;
}

} // namespace orvo
