#pragma once
// The first step of every call after reading the system: its full system, refused above
// 65535 rows.
#include "engine/call/engine_call.h"

namespace engine {

void ExpandSystem(EngineCall& run);

}  // namespace engine
