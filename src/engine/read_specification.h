#pragma once
// The system of the call, read from VELTS.TRS.
#include <string_view>

#include "engine/engine_run.h"

namespace engine {

inline constexpr std::string_view kSystemRecordFileName = "VELTS.TRS";

// Fills run.record; a file that cannot be opened or is shorter than one record stops the call.
void ReadSpecification(EngineRun& run);

}  // namespace engine
