#pragma once
// Where dialogs and small windows go: centred on the screen, whatever position the caller
// passes; only the size of the rectangle counts.
#include <cstdint>

#include "program/state/program_state.h"

namespace program {

ui::Rect CenterDialogBounds(const ProgramState& state, std::int16_t ax, std::int16_t ay,
                            std::int16_t bx, std::int16_t by);

}  // namespace program
