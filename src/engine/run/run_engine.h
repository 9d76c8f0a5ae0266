#pragma once
// The engine's one entry: reduces the system of VELTS.TRS by its method, or prints the
// reduced system, or evaluates it against a winning row. The verdict is the one line the
// call leaves in VELTS.BMS; the call's memory is gone when it returns.
#include "engine/call/engine_request.h"
#include "platform/os/cp437.h"

namespace engine {

// The verdict of a printout sent whole.
inline constexpr std::string_view kPrintFinished =
    "Die Ergebnisübertragung zum Drucker ist beendet."_cp437;

void RunEngine(const EngineRequest& request, EngineServices& services);

}  // namespace engine
