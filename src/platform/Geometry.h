/*
 * Integer points and half-open rectangles for screen geometry; intersected and united treat a
 * rectangle with no width or height as empty, yielding the zero rectangle or the other operand.
 */
#pragma once

#include <cstdint>

namespace orvo {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // Zero or negative extent counts as empty, as in {5, 5, 5, 9}.
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect intersected(const Rect& o) const {
        // {0, 0, 10, 10} with {5, 5, 20, 20} gives {5, 5, 10, 10}; disjoint rectangles give {}.
        Rect r{left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
               bottom < o.bottom ? bottom : o.bottom};
        if (r.isEmpty()) return {};
        return r;
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    Rect united(const Rect& o) const {
        if (o.isEmpty()) return *this;
        if (isEmpty()) return o;
        return {left < o.left ? left : o.left, top < o.top ? top : o.top, right > o.right ? right : o.right,
                bottom > o.bottom ? bottom : o.bottom};
    }
    bool operator==(const Rect&) const = default;
};

// w and h are sizes, so rectOfSize(2, 3, 4, 5) is {2, 3, 6, 8}.
inline Rect rectOfSize(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}

} // namespace orvo
