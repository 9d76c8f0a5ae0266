#pragma once
// Print and winner calls take their system from VELTS.TRS and its rows from VELTS.TRD.
// They use them only as one result: files that do not match their seal are refused; files
// without a seal (from an older version) are refused when a row number lies outside the
// full system, so that no row is decoded that the system does not have.
#include "engine/engine_call.h"

namespace engine {

// Stops the call when the system and the rows are not one result.
void RefuseStaleResult(EngineCall& run);

}  // namespace engine
