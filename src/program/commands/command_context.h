#pragma once
// What a command handler or window opener works with: the application it opens windows
// and dialogs in, the program state, the machine's devices, the free-memory display the
// engine refreshes while it works, and the engine's entry.
#include <functional>

#include "engine/call/memory_gauge.h"
#include "engine/run/run_engine.h"
#include "platform/ui/views/application.h"
#include "program/commands/devices.h"
#include "program/state/program_state.h"

namespace program {

// How the commands enter the engine: RunEngine, or a stand-in that tests script.
using EngineEntry =
    std::function<engine::EngineOutcome(const engine::EngineRequest&, engine::EngineServices&)>;

struct CommandContext {
    ui::Application& app;
    ProgramState& state;
    Devices devices;
    engine::MemoryGauge* memoryView = nullptr;  // null when the budget could not hold it
    EngineEntry runEngine = engine::RunEngine;
};

}  // namespace program
