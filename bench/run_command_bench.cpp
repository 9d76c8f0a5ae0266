// The whole reduction run as the user starts it, on the memory screen: from Ok in the entry
// dialog through the method choice, VELTS.TRS, the progress window, the engine, the report's
// load and VELTS.BMS to the information box; beside the engine call alone on the same
// system, so that the run's own share shows.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_call.h"
#include "engine/run/run_engine.h"
#include "input/entry_commands.h"
#include "platform/os/binary_file.h"
#include "platform/os/testing/manual_clock.h"
#include "platform/os/testing/memory_printer.h"
#include "platform/os/testing/recording_speaker.h"
#include "platform/os/testing/scripted_keyboard.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/testing/memory_screen.h"
#include "platform/ui/testing/scripted_events.h"
#include "program/state/program_state.h"
#include "program_folder.h"
#include "shell/veltron_app.h"

namespace {

using bench::ProgramFolder;

// The system of the mix as the user would have typed it, with the method chosen.
void TypeSystem(program::ProgramState& state, const char* mix, engine::ReductionMethod method) {
    const engine::SystemRecord record = reference::MixSystemRecord(mix, method);
    state.system.matchCount = record.matchCount;
    for (int m = 0; m < record.matchCount; ++m) state.system.coverage[m] = record.grid[m];
    state.system.method = method;
    state.system.DeriveMultiWayData();
}

// "~A~endern" answered with Ok, the method choice with Ok, the verdict's box with Ok. With
// autosave on, the accepted input is also saved, and the save waits for the disk.
void RunCommand(benchmark::State& bench, const char* mix, engine::ReductionMethod method,
                std::uint16_t autosave) {
    ProgramFolder folder;
    program::ProgramState state{os::ProgramFiles(folder.path)};
    ui::MemoryScreen screen;
    ui::ScriptedEvents events;
    os::ManualClock clock;
    os::RecordingSpeaker speaker;
    os::ScriptedKeyboard keyboard;
    os::MemoryPrinter printer;
    shell::VeltronApp app(state, screen, events, {clock, speaker, keyboard, printer});
    TypeSystem(state, mix, method);
    state.autosaveOption = autosave;
    for (auto _ : bench) {
        events.Keys({ui::keys::kEnter, ui::keys::kEnter, ui::keys::kEnter});
        input::ChangeSystemCommand(app.CommandContext());
        if (!state.lastResult.valid || !events.Dry())
            bench.SkipWithError("the run did not succeed");
    }
    bench.counters["rows"] = state.lastResult.fullSystemRowCount;
    bench.counters["kept"] = state.lastResult.reducedRowCount;
}

// The engine alone on the same system: VELTS.TRS read, the reduction, VELTS.BLD, VELTS.TRD
// and VELTS.BMS written.
void EngineCall(benchmark::State& bench, const char* mix, engine::ReductionMethod method) {
    ProgramFolder folder;
    bench::Services call(folder.path);
    engine::EngineServices& services = call.services;
    const os::ProgramFiles& files = call.files;
    engine::SystemRecordBytes bytes{};
    engine::EncodeSystemRecord(reference::MixSystemRecord(mix, method), bytes);
    os::BinaryFile record = os::BinaryFile::Create(files.MakeProgramPath("VELTS.TRS"));
    if (!record.Write(bytes) || !record.Close()) std::abort();
    for (auto _ : bench) engine::RunEngine({}, services);
}

void RunMinus1Fast(benchmark::State& bench) {
    RunCommand(bench, "3332222222222", engine::ReductionMethod::kMinus1Fast, program::kAutosaveOff);
}
void RunMinus1FastSaved(benchmark::State& bench) {
    RunCommand(bench, "3332222222222", engine::ReductionMethod::kMinus1Fast, program::kAutosaveOn);
}
void EngineMinus1Fast(benchmark::State& bench) {
    EngineCall(bench, "3332222222222", engine::ReductionMethod::kMinus1Fast);
}
void RunMinus2(benchmark::State& bench) {
    RunCommand(bench, "3333333333", engine::ReductionMethod::kMinus2, program::kAutosaveOff);
}
void EngineMinus2(benchmark::State& bench) {
    EngineCall(bench, "3333333333", engine::ReductionMethod::kMinus2);
}

}  // namespace

// The largest systems each method admits: 27648 rows for MINUS1, 59049 for MINUS2.
BENCHMARK(RunMinus1Fast)->Name("RunCommand/MINUS1_fast/27648_rows")->Unit(benchmark::kMillisecond);
BENCHMARK(RunMinus1FastSaved)
    ->Name("RunCommand/MINUS1_fast_autosaved/27648_rows")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EngineMinus1Fast)
    ->Name("RunEngine/MINUS1_fast/27648_rows")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RunMinus2)->Name("RunCommand/MINUS2/59049_rows")->Unit(benchmark::kMillisecond);
BENCHMARK(EngineMinus2)->Name("RunEngine/MINUS2/59049_rows")->Unit(benchmark::kMillisecond);
