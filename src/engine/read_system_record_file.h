#pragma once
// The system of the call, read from VELTS.TRS.
#include "engine/engine_call.h"

namespace engine {

// Fills run.record; a file that cannot be opened or is shorter than one record stops the call.
void ReadSystemRecordFile(EngineCall& run);

}  // namespace engine
