/*
 * Lays out a frame with two scroll bars and an interior that maps the scroll offset onto table
 * lines at each draw. The table is held by reference and must outlive the window.
 */
#include "program/viewers/text_viewer_window.h"

namespace program {

TextViewerInterior::TextViewerInterior(const ui::Rect& bounds, ui::ScrollBar* horizontal,
                                       ui::ScrollBar* vertical, const LineTable& lines)
    : Scroller(bounds, horizontal, vertical), lines_(lines) {
    SetGrowMode(ui::gf::kHiX | ui::gf::kHiY);
}

void TextViewerInterior::Draw() {
    int width = Size().x;
    ui::Attr normal = Color(ui::Role::kScrollerNormal);
    for (int y = 0; y < Size().y; ++y) {
        ui::DrawBuffer row(width);
        // The whole row is blanked first, so short lines and rows past the end of the table leave
        // no old text behind.
        row.Fill(0, ' ', normal, width);
        std::string_view line = lines_.Line(Delta().y + y);
        auto from = static_cast<std::size_t>(Delta().x);
        // With an offset of 10, a 25-character line shows its last 15 characters; a line of 10 or
        // fewer stays blank, and substr is never given a start beyond the end.
        if (from < line.size())
            row.Text(0, line.substr(from, static_cast<std::size_t>(width)), normal);
        WriteLine(0, y, width, 1, row);
    }
}

TextViewerWindow::TextViewerWindow(const ui::Rect& bounds, std::string title, int number,
                                   const LineTable& lines, int columns)
    : Window(bounds, std::move(title), number) {
    ui::Point size = Size();
    auto* vertical =
        Insert(std::make_unique<ui::ScrollBar>(ui::Rect(size.x - 1, 1, size.x, size.y - 1)));
    vertical->SetGrowMode(ui::gf::kLoX | ui::gf::kHiX | ui::gf::kHiY);
    auto* horizontal =
        Insert(std::make_unique<ui::ScrollBar>(ui::Rect(2, size.y - 1, size.x - 2, size.y)));
    horizontal->SetGrowMode(ui::gf::kLoY | ui::gf::kHiX | ui::gf::kHiY);
    // Leaves one cell on each side for the frame and bars: an 80 by 23 window gets 78 by 21 cells
    // inside.
    interior_ = Insert(std::make_unique<TextViewerInterior>(ui::Rect(1, 1, size.x - 1, size.y - 1),
                                                            horizontal, vertical, lines));
    interior_->SetLimit(columns, lines.Count());
}

}  // namespace program
