#pragma once
// The first step of every call after reading the system: its full system, refused above
// 65535 rows.
#include "engine/engine_run.h"

namespace engine {

void ExpandSystem(EngineRun& run);

}  // namespace engine
