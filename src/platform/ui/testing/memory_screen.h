#pragma once
// A screen in memory: keeps the last picture shown, for tests to read back as code page 437
// text and attributes.
#include <string>

#include "platform/ui/core/screen.h"

namespace ui {

class MemoryScreen : public Screen {
public:
    explicit MemoryScreen(Point size = {80, 25}) : size_(size) {}

    Point Size() const override { return size_; }
    void Show(const CellGrid& cells, std::optional<Point> cursor) override;

    const CellGrid& Cells() const { return shown_; }
    ui::Cell Cell(int x, int y) const { return shown_.At({x, y}); }
    // Characters of row y from column x, width cells (to the right edge when negative).
    std::string Text(int y, int x = 0, int width = -1) const;
    std::optional<Point> Cursor() const { return cursor_; }

private:
    Point size_;
    CellGrid shown_;
    std::optional<Point> cursor_;
};

}  // namespace ui
