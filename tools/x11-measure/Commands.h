/*
 * The three measuring commands that main dispatches to, each returning the process exit status: 0
 * done, 1 no display or image, 2 bad arguments.
 */
#pragma once

namespace xmeasure {

int frameRate(int x, int y, int w, int h, double seconds, double gapMs);
int paintRate(int x, int y, int w, int h, double seconds, double gapMs);
int bandCopy(int x, int y, int w, int h, double rate, double seconds, bool intoWindow);

} // namespace xmeasure
