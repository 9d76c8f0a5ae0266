// Permutation and basic-tip selections: the engine's scan against the literal one.
#include "bench_call.h"
#include "engine/reduction/reductions.h"
#include "engine/reduction/selections.h"
#include "reference/literal_procedures.h"

namespace {

// Times the engine's permutation and basic-tip selections beside literal ones on systems of
// three-way matches only. The engine cases build call and system anew in every iteration through
// RunEngineCase; the literal ones reuse a system built before the loop, so only the selection is
// in their times.
void EnginePermutation(benchmark::State& state, const char* mix) {
    bench::RunEngineCase(state, mix, [](engine::EngineCall& run, const engine::FullSystem& full) {
        return engine::SelectPermutation(run, full, {3, -1, 2});
    });
}

void EngineBasicTip(benchmark::State& state, const char* mix) {
    bench::RunEngineCase(state, mix, [](engine::EngineCall& run, const engine::FullSystem& full) {
        return engine::SelectBasicTips(run, full, 2);
    });
}

// The arguments 3, -1, 2 repeat those of EnginePermutation; change both together, or the two times
// and kept counts no longer belong to the same selection.
void LiteralPermutation(benchmark::State& state, const char* mix) {
    const engine::FullSystem system = reference::MixSystem(mix);
    for (auto _ : state)
        state.counters["kept"] =
            static_cast<double>(reference::PermutationRows(system, 3, -1, 2).size());
}

// The 2 is the class EngineBasicTip passes as well, so the kept counters of both can be compared.
void LiteralBasicTip(benchmark::State& state, const char* mix) {
    const engine::FullSystem system = reference::MixSystem(mix);
    for (auto _ : state)
        state.counters["kept"] = static_cast<double>(reference::BasicTipRows(system, 2).size());
}

#define SELECTION_CASE(name, mix)                                                    \
    BENCHMARK_CAPTURE(EnginePermutation, name, mix)->Unit(benchmark::kMillisecond);  \
    BENCHMARK_CAPTURE(LiteralPermutation, name, mix)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(EngineBasicTip, name, mix)->Unit(benchmark::kMillisecond);     \
    BENCHMARK_CAPTURE(LiteralBasicTip, name, mix)->Unit(benchmark::kMillisecond)
SELECTION_CASE(729_rows, "333333");
SELECTION_CASE(6561_rows, "33333333");
SELECTION_CASE(59049_rows, "3333333333");

}  // namespace
