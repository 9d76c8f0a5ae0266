#pragma once
// The kept rows of the last result as they are played: VELTS.TRD read against the system of
// VELTS.TRS, for the outputs that hand the rows on (the command line, the export).
#include <functional>

#include "engine/system/tip_row.h"
#include "program/commands/command_frame.h"
#include "program/state/program_state.h"

namespace results {

// Each kept row in list order to `take`. A file that cannot be opened or read, or a row
// number outside the full system, is reported through the frame, and false returned.
bool ForEachKeptRow(const program::ProgramState& state, program::CommandFrame& frame,
                    const std::function<void(const engine::TipRow& row)>& take);

}  // namespace results
