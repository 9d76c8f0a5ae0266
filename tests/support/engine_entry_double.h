#pragma once
// The engine as the print and winner commands reach it, for screen tests: the real engine
// with a memory printer of its own, or a scripted verdict. Every request is recorded with
// the progress layout the program state asked for.
#include <optional>
#include <string>
#include <vector>

#include "engine/call/engine_request.h"
#include "platform/os/testing/memory_printer.h"
#include "program/commands/command_context.h"
#include "program/state/program_state.h"

namespace testing_support {

class EngineEntryDouble {
public:
    explicit EngineEntryDouble(program::ProgramState& state) : state_(state) {}

    program::EngineEntry Entry();

    std::vector<engine::EngineRequest> requests;
    std::vector<bool> detailedProgress;
    // When set, the engine is not called and this is the verdict it leaves.
    std::optional<std::string> verdict;
    os::MemoryPrinter printer;

private:
    program::ProgramState& state_;
};

}  // namespace testing_support
