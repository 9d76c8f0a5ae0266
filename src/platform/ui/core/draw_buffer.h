#pragma once
// Cells and rows of cells. A cell holds a code page 437 character and its attribute. Texts
// with shortcut marks ("~O~k") show the part between tildes in a second attribute.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/core/colors.h"

namespace ui {

struct Cell {
    std::uint8_t ch = ' ';
    Attr attr = MakeAttr(kLightGray, kBlack);
    friend bool operator==(const Cell&, const Cell&) = default;
};

class DrawBuffer {
public:
    explicit DrawBuffer(int width) : cells_(width > 0 ? width : 0) {}

    int Width() const { return static_cast<int>(cells_.size()); }
    const Cell& operator[](int x) const { return cells_[x]; }

    // Everything below is cut at the buffer's edges.
    void Fill(int x, std::uint8_t ch, Attr attr, int count);
    void FillAttr(int x, Attr attr, int count);
    // Returns the number of columns the text takes (whether or not all of them fit).
    int Text(int x, std::string_view text, Attr attr);
    int ShortcutText(int x, std::string_view text, Attr normal, Attr shortcut);

private:
    void Put(int x, std::uint8_t ch, Attr attr);
    std::vector<Cell> cells_;
};

// Columns a shortcut text takes: its characters without the tildes.
int ShortcutTextLength(std::string_view text);
// The upper-case shortcut letter (the first character between tildes), or 0.
std::uint8_t ShortcutLetter(std::string_view text);

}  // namespace ui
