#pragma once
// The engine as the print and winner commands reach it, for screen tests: the real engine
// over the program's folder with scripted devices and a memory printer, its verdict read
// back from VELTS.BMS and the file deleted, as the run machinery does. Every request is
// recorded with the progress layout the program state asked for.
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_request.h"
#include "platform/os/testing/manual_clock.h"
#include "platform/os/testing/memory_printer.h"
#include "platform/os/testing/recording_speaker.h"
#include "platform/os/testing/scripted_keyboard.h"
#include "program/program_state.h"
#include "results/engine_runner.h"
#include "support/engine_folder.h"

namespace testing_support {

class EngineRunnerDouble {
public:
    explicit EngineRunnerDouble(program::ProgramState& state) : state_(state) {}

    results::EngineRunner Runner();

    std::vector<engine::EngineRequest> requests;
    std::vector<bool> detailedProgress;
    // When set, the engine is not called and this is the verdict.
    std::optional<std::string> verdict;

    os::ScriptedKeyboard keyboard;
    os::RecordingSpeaker speaker;
    os::ManualClock clock;
    os::MemoryPrinter printer;

private:
    program::ProgramState& state_;
};

}  // namespace testing_support
