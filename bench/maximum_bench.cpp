// The MINUS1 maximum method: the engine's search against the literal enumeration, which
// finishes within a minute only up to 48 rows.
#include "bench_call.h"
#include "engine/reductions.h"
#include "reference/literal_procedures.h"

namespace {

void EngineMaximum(benchmark::State& state, const char* mix) {
    bench::RunEngineCase(
        state, mix, [](engine::EngineCall& run) { engine::ReduceMinus1(run, true); }, "size");
}

void LiteralMaximum(benchmark::State& state, const char* mix) {
    const engine::FullSystem system = reference::MixSystem(mix);
    for (auto _ : state) {
        const auto kept = reference::MaximumMethod(system, UINT64_MAX);
        state.counters["rows"] = system.fullSize;
        state.counters["size"] = static_cast<double>(kept->size());
    }
}

#define MAXIMUM_CASE(name, mix)                                                 \
    BENCHMARK_CAPTURE(EngineMaximum, name, mix)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(LiteralMaximum, name, mix)->Unit(benchmark::kMillisecond)
MAXIMUM_CASE(27_rows, "333");
MAXIMUM_CASE(32_rows, "22222");
MAXIMUM_CASE(36_rows, "3322");
MAXIMUM_CASE(48_rows, "32222");

#define ENGINE_MAXIMUM_CASE(name, mix) \
    BENCHMARK_CAPTURE(EngineMaximum, name, mix)->Unit(benchmark::kMillisecond)
ENGINE_MAXIMUM_CASE(64_rows_six_two_way, "222222");
ENGINE_MAXIMUM_CASE(72_rows_two_three_way_three_two_way, "33222");
ENGINE_MAXIMUM_CASE(81_rows_four_three_way, "3333");
ENGINE_MAXIMUM_CASE(128_rows_seven_two_way, "2222222");

}  // namespace
