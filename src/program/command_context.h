#pragma once
// What a command handler or window opener works with: the application it opens windows
// and dialogs in, the program state, the machine's devices, and the free-memory display
// the engine refreshes while it works.
#include "engine/memory_gauge.h"
#include "platform/ui/views/application.h"
#include "program/devices.h"
#include "program/program_state.h"

namespace program {

struct CommandContext {
    ui::Application& app;
    ProgramState& state;
    Devices devices;
    engine::MemoryGauge* memoryView = nullptr;  // null when the budget could not hold it
};

}  // namespace program
