#pragma once
// The message box on the screen read back as the user sees it, and what a box of a title
// and a text shows, laid out as the box lays its text out.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/controls/static_text.h"
#include "platform/ui/views/message_box.h"

namespace testing_support {

// A message box as the screen shows it: its title, then its text rows (code page 437, the
// blanks at their ends cut, the empty rows after the text dropped), one per line; empty
// when there is no box. The box stands centred on the desktop of the 80 x 25 screen.
inline std::string ShownMessage(const std::vector<std::string>& screen) {
    constexpr int kLeft = (80 - ui::kMessageBoxWidth) / 2;
    constexpr int kTop = 1 + (23 - ui::kMessageBoxHeight) / 2;
    std::string frame = screen.at(kTop).substr(kLeft, ui::kMessageBoxWidth);
    std::string shown;
    for (const char* title : {"Error", "Information", "Confirm"})
        if (frame.find(std::string(" ") + title + " ") != std::string::npos) shown = title;
    if (shown.empty()) return shown;
    std::vector<std::string> rows;
    for (int y = kTop + 2; y < kTop + 6; ++y) {
        std::string row = screen.at(y).substr(kLeft + 3, ui::kMessageBoxWidth - 6);
        rows.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    for (const std::string& row : rows) shown += "\n" + row;
    return shown;
}

// The same for a box of that title and text (code page 437), as the box lays the text out.
inline std::string MessageOf(std::string_view title, std::string_view text) {
    constexpr int kWidth = ui::kMessageBoxWidth - 6;
    std::string shown(title);
    for (const ui::TextLine& line : ui::WrapText(text, kWidth)) {
        int x = line.centred ? (kWidth - static_cast<int>(line.text.size())) / 2 : 0;
        std::string row = std::string(x, ' ') + line.text;
        shown += "\n" + row.substr(0, row.find_last_not_of(' ') + 1);
    }
    while (shown.ends_with("\n")) shown.resize(shown.size() - 1);
    return shown;
}

}  // namespace testing_support
