/*
 * Draws the emblem over an ordinary window, placing it anew from the current size on each Draw.
 * OpenBaseWindow inserts such a window zoomed.
 */
#include "shell/base_window.h"

#include <array>
#include <string_view>

#include "platform/ui/core/glyphs.h"
#include "program/commands/command_context.h"
#include "program/viewers/zoomed_window.h"

namespace shell {
namespace {

// 'B' stands for a full block, any other character for a blank.
constexpr std::array<std::string_view, 5> kEmblem = {
    "BB......BB", ".BB....BB.", "..BB..BB..", "...BBBB...", "....BB....",
};

}  // namespace

BaseWindow::BaseWindow(const ui::Rect& bounds)
    : Window(bounds, "", kNoNumber, ui::SchemeKind::kCyan) {}

void BaseWindow::Draw() {
    Window::Draw();
    ui::Attr attr = Color(ui::Role::kWindowText);
    // Half the emblem's ten columns: a width of 80 gives column 35. A wider emblem needs a new
    // offset.
    int x = Size().x / 2 - 5;
    int y = Size().y / 2 - 3;
    for (std::size_t row = 0; row < kEmblem.size(); ++row) {
        ui::DrawBuffer b(static_cast<int>(kEmblem[row].size()));
        for (std::size_t i = 0; i < kEmblem[row].size(); ++i)
            b.Fill(static_cast<int>(i), kEmblem[row][i] == 'B' ? ui::glyphs::kFullBlock : ' ', attr,
                   1);
        WriteLine(x, y + static_cast<int>(row), b.Width(), 1, b);
    }
}

void OpenBaseWindow(const program::CommandContext& context) {
    program::InsertZoomed(context.app, std::make_unique<BaseWindow>(context.app.Extent()));
}

}  // namespace shell
