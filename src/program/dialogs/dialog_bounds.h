#pragma once
// Where dialogs and small windows go: centred on the screen, whatever position the caller
// passes; only the size of the rectangle counts.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ui/views/dialog.h"
#include "program/state/program_state.h"

namespace program {

ui::Rect CenterDialogBounds(const ProgramState& state, std::int16_t ax, std::int16_t ay,
                            std::int16_t bx, std::int16_t by);
// The same on a screen of the given extent.
ui::Rect CenterDialogBounds(const ui::Rect& screen, std::int16_t ax, std::int16_t ay,
                            std::int16_t bx, std::int16_t by);

// A dialog of the given size, centred on the screen.
std::unique_ptr<ui::Dialog> MakeCentredDialog(const ProgramState& state, int width, int height,
                                              std::string_view title);

}  // namespace program
