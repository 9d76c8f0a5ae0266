// MINUS1 fast and MINUS2: the engine's covering against the literal procedure.
#include <algorithm>

#include "bench_call.h"
#include "engine/reduction/reductions.h"
#include "engine/system/neighbourhoods.h"
#include "reference/literal_procedures.h"

namespace {

// Times the engine's MINUS1 fast and MINUS2 reductions beside a literal covering of the same
// mixes, registered in pairs so that the two can be read together. The engine cases go through
// RunEngineCase, which builds a new call and full system in every iteration. The literal cases
// share LiteralCovering, which builds the system once before its loop, so their times leave that
// work out. Both sides report the counters rows and kept.
void EngineMinus1Fast(benchmark::State& state, const char* mix) {
    bench::RunEngineCase(state, mix, [](engine::EngineCall& run, const engine::FullSystem& full) {
        return engine::ReduceMinus1(run, full, false);
    });
}

void EngineMinus2(benchmark::State& state, const char* mix) {
    bench::RunEngineCase(state, mix, engine::ReduceMinus2);
}

// Neighbourhood records, covering with full rescans, sort.
void LiteralCovering(benchmark::State& state, const char* mix, int radius) {
    const engine::FullSystem system = reference::MixSystem(mix);
    for (auto _ : state) {
        // Any radius but 1 takes the MINUS2 neighbourhoods, while the size follows the radius
        // itself, so callers pass only 1 or 2.
        reference::Rows kept =
            reference::GreedyCoverChoices(radius == 1 ? reference::Minus1Neighbourhoods(system)
                                                      : reference::Minus2Neighbourhoods(system),
                                          engine::NeighbourhoodSize(system, radius));
        std::sort(kept.begin(), kept.end());
        state.counters["rows"] = system.fullSize;
        state.counters["kept"] = static_cast<double>(kept.size());
    }
}

void LiteralMinus1Fast(benchmark::State& state, const char* mix) {
    LiteralCovering(state, mix, 1);
}
void LiteralMinus2(benchmark::State& state, const char* mix) {
    LiteralCovering(state, mix, 2);
}

// Small, medium and the largest system MINUS1 admits (a neighbourhood of 17 rows).
#define MINUS1_CASE(name, mix)                                                     \
    BENCHMARK_CAPTURE(EngineMinus1Fast, name, mix)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(LiteralMinus1Fast, name, mix)->Unit(benchmark::kMillisecond)
// The 17 rows for the last mix are the row itself, two others for each three-way match and one for
// each two-way match: 1 + 3 * 2 + 10 * 1.
MINUS1_CASE(729_rows, "333333");
MINUS1_CASE(6561_rows, "33333333");
MINUS1_CASE(27648_rows, "3332222222222");

// The literal MINUS2 needs minutes for ten three-way matches: the engine alone there.
#define MINUS2_CASE(name, mix)                                                 \
    BENCHMARK_CAPTURE(EngineMinus2, name, mix)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(LiteralMinus2, name, mix)->Unit(benchmark::kMillisecond)
MINUS2_CASE(729_rows, "333333");
MINUS2_CASE(6561_rows, "33333333");
MINUS2_CASE(19683_rows, "333333333");
BENCHMARK_CAPTURE(EngineMinus2, 59049_rows, "3333333333")->Unit(benchmark::kMillisecond);

}  // namespace
