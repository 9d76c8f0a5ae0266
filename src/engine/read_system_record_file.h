#pragma once
// The system of the call, read from VELTS.TRS, or for a reduction from the new record the
// caller wrote aside.
#include "engine/engine_call.h"

namespace engine {

// Fills run.record and run.recordBytes; a file that cannot be opened or is shorter than one record
// stops the call.
void ReadSystemRecordFile(EngineCall& run);

}  // namespace engine
