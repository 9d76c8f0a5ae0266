#include "program/state/full_system_rows.h"

namespace program {

void CountFullSystemRows(ProgramState& state) {
    state.fullSystemRowCount = static_cast<std::int32_t>(state.system.Counts().rows);
}

}  // namespace program
