#pragma once
// One call of the engine: what the user interface asks for, and the platform services the
// engine works with.
#include <string>

#include "engine/memory_gauge.h"
#include "platform/os/clock.h"
#include "platform/os/heap_budget.h"
#include "platform/os/keyboard.h"
#include "platform/os/printer.h"
#include "platform/os/program_files.h"
#include "platform/os/speaker.h"

namespace engine {

struct EngineRequest {
    std::string mode;    // "2" print, "3" winner determination, anything else: compute
    std::string param1;  // permutation home wins, basic-tip class, or the winning row
    std::string param2;  // permutation draws
    std::string param3;  // permutation away wins
    MemoryGauge* memoryView = nullptr;
};

struct EngineServices {
    const os::ProgramFiles& files;
    os::Keyboard& keyboard;
    os::Speaker& speaker;
    os::Clock& clock;
    os::HeapBudget& heap;
    os::Printer& printer;
};

}  // namespace engine
