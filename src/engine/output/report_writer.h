#pragma once
// VELTS.BLD: the report of a reduction, the layout of report_layout.h in code page 437.
#include "engine/call/engine_call.h"
#include "engine/output/reduced_system.h"
#include "platform/os/file_replacement.h"

namespace engine {

// Writes the report aside, for `pending` to put in place; a failure stops the call.
void WriteReport(EngineCall& run, const ReducedSystem& reduced, os::FileReplacement& pending);

}  // namespace engine
