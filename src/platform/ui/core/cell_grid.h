#pragma once
// A rectangle of cells: the application's picture of the screen, and what a memory screen
// keeps of it.
#include <vector>

#include "platform/ui/core/draw_buffer.h"
#include "platform/ui/core/geometry.h"

namespace ui {

class CellGrid {
public:
    explicit CellGrid(Point size = {}) { Resize(size); }

    Point Size() const { return size_; }
    void Resize(Point size);
    Cell& At(Point p) { return cells_[Index(p)]; }
    const Cell& At(Point p) const { return cells_[Index(p)]; }

    friend bool operator==(const CellGrid&, const CellGrid&) = default;

private:
    std::size_t Index(Point p) const { return static_cast<std::size_t>(p.y) * size_.x + p.x; }
    Point size_;
    std::vector<Cell> cells_;
};

}  // namespace ui
