// The guarantee table, its count and its text, for the largest result of every method: the
// rows are reduced once, the table made anew in every iteration.
#include <functional>
#include <vector>

#include "bench_call.h"
#include "engine/output/guarantee_layout.h"
#include "engine/output/guarantee_table.h"
#include "engine/reduction/reductions.h"
#include "engine/reduction/selections.h"

namespace {

using Reduction =
    std::function<engine::RowNumberList(engine::EngineCall&, const engine::FullSystem&)>;

void Guarantee(benchmark::State& state, const char* mix, const Reduction& reduce) {
    std::vector<std::uint16_t> kept;
    {
        bench::BenchCall call(mix);
        const engine::RowNumberList rows = reduce(call.run, call.full);
        if (call.run.Stopped()) return state.SkipWithError("the reduction stopped");
        kept.assign(rows.Used().begin(), rows.Used().end());
    }
    const engine::SystemRecord record = reference::MixSystemRecord(mix);
    const engine::SystemRecordBytes recordBytes{};
    const engine::RowNumberList rows{static_cast<std::uint16_t>(kept.size()), kept};
    for (auto _ : state) {
        bench::BenchCall call(mix);
        const engine::GuaranteeTable table =
            engine::ComputeGuaranteeTable(call.run, call.full, kept);
        if (call.run.Stopped()) return state.SkipWithError("the table stopped");
        const std::vector<std::string> lines =
            engine::GuaranteeLines({record, recordBytes, call.full, rows, {}}, table);
        benchmark::DoNotOptimize(lines.data());
        state.counters["rows"] = call.full.fullSize;
        state.counters["kept"] = static_cast<double>(kept.size());
        state.counters["plan"] = static_cast<double>(table.plan.size());
        state.counters["class"] = table.guaranteedClass;
    }
}

// The largest system of each method; for the selections the largest result there: every
// row of the permutation that leaves all counts free, and basic-tip class 4.
BENCHMARK_CAPTURE(Guarantee, minus1_fast_27648_rows, "3332222222222", [](auto& run, auto& full) {
    return engine::ReduceMinus1(run, full, false);
}) -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Guarantee, minus2_59049_rows, "3333333333", [](auto& run, auto& full) {
    return engine::ReduceMinus2(run, full);
}) -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Guarantee, permutation_59049_rows, "3333333333", [](auto& run, auto& full) {
    return engine::SelectPermutation(run, full, {-1, -1, -1});
}) -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Guarantee, basic_tip_59049_rows, "3333333333", [](auto& run, auto& full) {
    return engine::SelectBasicTips(run, full, 4);
}) -> Unit(benchmark::kMillisecond);

}  // namespace
