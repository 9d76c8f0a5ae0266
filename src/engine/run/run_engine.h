#pragma once
// The engine's one entry: reduces the system of VELTS.TRS by its method, or prints the
// reduced system, or evaluates it against a winning row. Its message is the one line the
// call leaves in VELTS.BMS, and it returns that with how the call ended; the call's memory
// is gone when it returns.
#include "engine/call/engine_outcome.h"
#include "engine/call/engine_request.h"

namespace engine {

EngineOutcome RunEngine(const EngineRequest& request, EngineServices& services);

}  // namespace engine
