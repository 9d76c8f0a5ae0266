#pragma once
// Print and winner calls take their system from VELTS.TRS and its rows from VELTS.TRD.
// After a reduction that failed or was cut short, the two can belong to different
// systems, and a row number outside the full system names no row: such a file is refused
// before any row is decoded.
#include "engine/engine_call.h"

namespace engine {

// Stops the call when a row number of run.rowList is not one of the full system's rows.
void RefuseStaleRowNumbers(EngineCall& run);

}  // namespace engine
