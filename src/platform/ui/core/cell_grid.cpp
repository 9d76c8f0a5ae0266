/*
 * Resizes the grid by resetting every cell; negative dimensions count as zero.
 */
#include "platform/ui/core/cell_grid.h"

#include <algorithm>

namespace ui {

void CellGrid::Resize(Point size) {
    size_ = {std::max(size.x, 0), std::max(size.y, 0)};
    cells_.assign(static_cast<std::size_t>(size_.x) * size_.y, Cell{});
}

}  // namespace ui
