#pragma once
// The check that rows are a covering: every row of the full system within `radius` wrong
// matches of one of them. The improvement run makes it before it takes a start and before it
// writes what it found.
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"

namespace engine {

// False as well when the call's memory refused the marks (the call is then stopped).
bool CoversFullSystem(EngineCall& run, const FullSystem& system, int radius,
                      std::span<const std::uint16_t> rows);

}  // namespace engine
