/*
 * Writes characters and attributes into a row of cells, dropping what falls outside it, and
 * interprets the tilde marks of shortcut texts.
 */
#include "platform/ui/core/draw_buffer.h"

#include <cctype>

namespace ui {

void DrawBuffer::Put(int x, std::uint8_t ch, Attr attr) {
    if (x >= 0 && x < Width()) cells_[x] = {ch, attr};
}

void DrawBuffer::Fill(int x, std::uint8_t ch, Attr attr, int count) {
    for (int i = 0; i < count; ++i) Put(x + i, ch, attr);
}

void DrawBuffer::FillAttr(int x, Attr attr, int count) {
    // Starts at the first cell inside the row: x -2 with count 5 recolours cells 0 to 2.
    for (int i = x < 0 ? -x : 0; i < count && x + i < Width(); ++i) cells_[x + i].attr = attr;
}

int DrawBuffer::Text(int x, std::string_view text, Attr attr) {
    for (std::size_t i = 0; i < text.size(); ++i)
        Put(x + static_cast<int>(i), static_cast<std::uint8_t>(text[i]), attr);
    return static_cast<int>(text.size());
}

int DrawBuffer::ShortcutText(int x, std::string_view text, Attr normal, Attr shortcut) {
    int column = 0;
    bool marked = false;
    for (char c : text) {
        if (c == '~') {
            marked = !marked;
            continue;
        }
        // The column advances only for characters shown, so "~O~k" returns 2.
        Put(x + column++, static_cast<std::uint8_t>(c), marked ? shortcut : normal);
    }
    return column;
}

int ShortcutTextLength(std::string_view text) {
    int length = 0;
    for (char c : text) length += c != '~';
    return length;
}

std::uint8_t ShortcutLetter(std::string_view text) {
    std::size_t open = text.find('~');
    // No tilde, a tilde at the very end or an empty pair gives 0.
    if (open == std::string_view::npos || open + 1 >= text.size() || text[open + 1] == '~')
        return 0;
    unsigned char c = static_cast<unsigned char>(text[open + 1]);
    // Only ASCII is upper-cased; codes from 0x80 up are returned unchanged.
    return c < 0x80 ? static_cast<std::uint8_t>(std::toupper(c)) : c;
}

}  // namespace ui
