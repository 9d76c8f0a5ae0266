#include "program/dialogs/dialog_bounds.h"

#include <string>

namespace program {

ui::Rect CenterDialogBounds(const ProgramState& state, std::int16_t ax, std::int16_t ay,
                            std::int16_t bx, std::int16_t by) {
    return CenterDialogBounds(state.screenExtent, ax, ay, bx, by);
}

ui::Rect CenterDialogBounds(const ui::Rect& screen, std::int16_t ax, std::int16_t ay,
                            std::int16_t bx, std::int16_t by) {
    int width = bx - ax;
    int height = by - ay;
    // Integer division truncates toward zero, also for a screen smaller than the dialog.
    int left = (screen.b.x - screen.a.x - width) / 2 - 1;
    int top = (screen.b.y - screen.a.y - height) / 2 - 1;
    return ui::Rect(left, top, left + width, top + height);
}

std::unique_ptr<ui::Dialog> MakeCentredDialog(const ProgramState& state, int width, int height,
                                              std::string_view title) {
    ui::Rect bounds = CenterDialogBounds(state, 0, 0, static_cast<std::int16_t>(width),
                                         static_cast<std::int16_t>(height));
    return std::make_unique<ui::Dialog>(bounds, std::string(title));
}

}  // namespace program
