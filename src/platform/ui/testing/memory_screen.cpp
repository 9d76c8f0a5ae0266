/*
 * Keeps a copy of each picture shown and reads rows back from it, cut at its right edge.
 */
#include "platform/ui/testing/memory_screen.h"

namespace ui {

void MemoryScreen::Show(const CellGrid& cells, std::optional<Point> cursor) {
    shown_ = cells;
    cursor_ = cursor;
}

std::string MemoryScreen::Text(int y, int x, int width) const {
    std::string out;
    // From x = 5, width 3 gives columns 5 to 7.
    int end = width < 0 ? shown_.Size().x : x + width;
    for (int column = x; column < end && column < shown_.Size().x; ++column)
        out.push_back(static_cast<char>(shown_.At({column, y}).ch));
    return out;
}

}  // namespace ui
