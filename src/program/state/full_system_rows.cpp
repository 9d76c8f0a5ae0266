/*
 * Stores a snapshot of the row count; later coverage edits need another call.
 */
#include "program/state/full_system_rows.h"

namespace program {

void CountFullSystemRows(ProgramState& state) {
    state.lastResult.fullSystemRowCount = static_cast<std::int32_t>(state.system.Counts().rows);
}

}  // namespace program
