#pragma once
// The engine as the print and winner commands reach it, for screen tests: the real engine
// with a memory printer of its own. Every request is recorded with the screen as it stood
// when the engine was entered.
#include <string>
#include <vector>

#include "engine/call/engine_request.h"
#include "platform/os/testing/memory_printer.h"
#include "platform/ui/testing/memory_screen.h"
#include "program/commands/command_context.h"

namespace testing_support {

class EngineEntryDouble {
public:
    explicit EngineEntryDouble(const ui::MemoryScreen& screen) : screen_(screen) {}

    program::EngineEntry Entry();

    std::vector<engine::EngineRequest> requests;
    std::vector<std::vector<std::string>> screens;  // the rows, one list per request
    os::MemoryPrinter printer;

private:
    const ui::MemoryScreen& screen_;
};

}  // namespace testing_support
