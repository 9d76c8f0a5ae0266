#pragma once
// The first step of every call after reading the system: its full system, refused above
// 65535 rows.
#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"
#include "engine/system/system_record.h"

namespace engine {

FullSystem ExpandSystem(EngineCall& run, const SystemRecord& record);

}  // namespace engine
