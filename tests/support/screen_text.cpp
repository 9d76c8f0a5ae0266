/*
 * Takes a screen apart into strings of one byte per cell, so that a column number is also a string
 * index. Searches turn the UTF-8 wording of a test into code page 437 first, because the rows are
 * in that encoding.
 */
#include "support/screen_text.h"

#include <algorithm>

#include "platform/os/cp437.h"

namespace testing_support {

std::vector<std::string> ScreenRows(const ui::MemoryScreen& screen) {
    std::vector<std::string> rows;
    for (int y = 0; y < screen.Size().y; ++y) rows.push_back(screen.Text(y, 0, -1));
    return rows;
}

bool Contains(const std::vector<std::string>& rows, std::string_view utf8) {
    const std::string text = cp437::FromUtf8(utf8);
    return std::any_of(rows.begin(), rows.end(),
                       [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

std::vector<std::string> FramedLines(const std::vector<std::string>& rows, std::string_view title) {
    const std::string frameTitle = cp437::FromUtf8(title);
    std::vector<std::string> lines;
    std::size_t left = std::string::npos, right = 0;
    for (const std::string& row : rows) {
        // left doubles as the state: npos means the title row has not come yet. From then on the
        // columns of the two top corners cut each row.
        if (left == std::string::npos) {
            if (row.find(frameTitle) == std::string::npos) continue;
            left = row.find('\xC9');  // ╔
            right = row.find('\xBB', left);
            continue;
        }
        if (row[left] == '\xC8') break;  // ╚
        std::string inside = row.substr(left + 1, right - left - 1);
        // For a blank row find_last_not_of gives npos, and npos + 1 is 0, so the row stays in the
        // result as an empty string.
        lines.push_back(inside.substr(0, inside.find_last_not_of(' ') + 1));
    }
    return lines;
}

std::string Repeat(std::string_view text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

}  // namespace testing_support
