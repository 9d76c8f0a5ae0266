#pragma once
// One engine call on a system named by its mix of matches, with quiet platform services:
// what each benchmark iteration runs a reduction on.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"
#include "engine/system/row_number_list.h"
#include "platform/os/testing/manual_clock.h"
#include "platform/os/testing/memory_printer.h"
#include "platform/os/testing/recording_speaker.h"
#include "platform/os/testing/scripted_keyboard.h"
#include "reference/mixes.h"

namespace bench {

// The platform services of an engine call on a program folder (the temporary folder unless
// given).
struct Services {
    explicit Services(std::string folder = std::filesystem::temp_directory_path().string() + "/")
        : files(std::move(folder)) {}

    os::ProgramFiles files;
    os::ScriptedKeyboard keyboard;
    os::RecordingSpeaker speaker;
    os::ManualClock clock;
    os::HeapBudget heap;
    os::MemoryPrinter printer;
    engine::EngineServices services{files, keyboard, speaker, clock, heap, printer};
};

// One set for all benchmarks: the reductions leave nothing behind in it.
inline engine::EngineServices& SharedServices() {
    static Services services;
    return services.services;
}

struct BenchCall {
    explicit BenchCall(std::string_view mix)
        : run(request, SharedServices()),
          full(engine::BuildFullSystem(reference::MixSystemRecord(mix))) {}
    // The count of the kept rows; a stopped call fails the benchmark.
    std::uint16_t Kept(benchmark::State& state, const engine::RowNumberList& kept) {
        if (run.Stopped()) state.SkipWithError("the reduction stopped");
        return kept.count;
    }

    engine::EngineRequest request;
    engine::EngineCall run;
    engine::FullSystem full;
};

// The body of every engine benchmark: a fresh call per iteration, the reduction of the full
// system, and the system's rows and the rows kept (or the covering's size) as counters.
template <typename Reduce>
void RunEngineCase(benchmark::State& state, const char* mix, Reduce reduce,
                   const char* keptCounter = "kept") {
    for (auto _ : state) {
        BenchCall call(mix);
        const engine::RowNumberList kept = reduce(call.run, call.full);
        state.counters["rows"] = call.full.fullSize;
        state.counters[keptCounter] = call.Kept(state, kept);
    }
}

}  // namespace bench
