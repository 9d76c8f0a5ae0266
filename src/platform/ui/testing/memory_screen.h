#pragma once
// A screen in memory: keeps the last picture shown, for tests to read back as code page 437
// text and attributes.
#include <string>

#include "platform/ui/core/screen.h"

namespace ui {

class MemoryScreen : public Screen {
public:
    explicit MemoryScreen(Point size = {80, 25}) : size_(size) {}

    // What size() reports from now on, as a resized terminal would.
    void setSize(Point size) { size_ = size; }
    Point size() const override { return size_; }
    void show(const CellGrid& cells, std::optional<Point> cursor) override;

    const CellGrid& cells() const { return shown_; }
    Cell cell(int x, int y) const { return shown_.at({x, y}); }
    // Characters of row y from column x, width cells (to the right edge when negative).
    std::string text(int y, int x = 0, int width = -1) const;
    std::optional<Point> cursor() const { return cursor_; }

private:
    Point size_;
    CellGrid shown_;
    std::optional<Point> cursor_;
};

}  // namespace ui
