#pragma once
// VELTS.BLD: the report of a reduction. A header with the system, its size and the method,
// then the kept rows, fifteen side by side per block. The last step of every reduction:
// after the report it saves the rows to VELTS.TRD and ends the call with the success
// message, or ends it with a failure message.
#include "engine/engine_call.h"

namespace engine {

void WriteReport(EngineCall& run);

}  // namespace engine
