#pragma once
// Where the application's picture of the screen goes: the terminal, or memory for tests.
#include <optional>

#include "platform/ui/core/cell_grid.h"

namespace ui {

class Screen {
public:
    virtual ~Screen() = default;
    // The size the device has now.
    virtual Point Size() const = 0;
    // Brings the device up to date with the cells (only what changed needs to go out) and
    // shows the text cursor at the given cell, or hides it.
    virtual void Show(const CellGrid& cells, std::optional<Point> cursor) = 0;
};

}  // namespace ui
