/*
 * Plain value types for cell arithmetic: operators and methods return new values and leave their
 * operands alone. Nothing here clamps or reorders coordinates, so a rectangle can have a negative
 * width or height.
 */
#pragma once
// Points and rectangles in character cells. A rectangle's right and bottom edges are
// exclusive; an empty rectangle has no cells.
#include <algorithm>

namespace ui {

struct Point {
    int x = 0;
    int y = 0;

    friend Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
    friend Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
    friend bool operator==(Point, Point) = default;
};

struct Rect {
    Point a;
    Point b;

    constexpr Rect() = default;
    constexpr Rect(Point topLeft, Point bottomRight) : a(topLeft), b(bottomRight) {}
    constexpr Rect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}

    int Width() const { return b.x - a.x; }
    int Height() const { return b.y - a.y; }
    Point Size() const { return {Width(), Height()}; }
    bool Empty() const { return a.x >= b.x || a.y >= b.y; }
    bool Contains(Point p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }

    // The larger of the starts and the smaller of the ends. Without an overlap the edges cross:
    // columns 0 to 3 and 5 to 8 give 5 to 3, a width of -2, so check Empty() before using the
    // size.
    Rect Intersect(const Rect& r) const {
        return {std::max(a.x, r.a.x), std::max(a.y, r.a.y), std::min(b.x, r.b.x),
                std::min(b.y, r.b.y)};
    }
    Rect Moved(int dx, int dy) const { return {a.x + dx, a.y + dy, b.x + dx, b.y + dy}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ui
