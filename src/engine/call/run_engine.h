#pragma once
// The engine's one entry: reduces the system of VELTS.TRS by its method, or prints the
// reduced system, or evaluates it against a winning row. The verdict is the one line the
// call leaves in VELTS.BMS; the call's memory is gone when it returns.
#include "engine/call/engine_request.h"

namespace engine {

void RunEngine(const EngineRequest& request, EngineServices& services);

}  // namespace engine
