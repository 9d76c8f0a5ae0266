// The MINUS1 maximum method on the benchmark suite: every order of each mix of two- and
// three-way matches, and the literal enumeration on the first order of each mix where it
// finishes (up to 48 rows, which take it seconds).
#include <algorithm>
#include <deque>
#include <string>

#include "bench_call.h"
#include "engine/reduction/reductions.h"
#include "reference/literal_procedures.h"

namespace {

void EngineMaximum(benchmark::State& state, const char* mix) {
    bench::RunEngineCase(
        state, mix,
        [](engine::EngineCall& run, const engine::FullSystem& full) {
            return engine::ReduceMinus1(run, full, true);
        },
        "size");
}

void LiteralMaximum(benchmark::State& state, const char* mix) {
    const engine::FullSystem system = reference::MixSystem(mix);
    for (auto _ : state) {
        const auto kept = reference::MaximumMethod(system, UINT64_MAX);
        state.counters["rows"] = system.fullSize;
        state.counters["size"] = static_cast<double>(kept->size());
    }
}

struct SuiteMix {
    const char* mix;  // its first order
    bool literal;
};
constexpr SuiteMix kSuite[] = {
    {"333", true},     {"22222", true},   {"3322", true},     {"32222", true},
    {"3332", false},   {"222222", false}, {"33222", false},   {"3333", false},
    {"322222", false}, {"33322", false},  {"2222222", false}, {"33332", false},
};

// Named "<rows>_rows/<mix>"; the literal procedure's case beside the engine's first order.
const bool kRegistered = [] {
    static std::deque<std::string> mixes;  // the benchmarks keep pointers to them
    for (const SuiteMix& suite : kSuite) {
        const std::string rows = std::to_string(reference::MixSystem(suite.mix).fullSize);
        std::string order = suite.mix;
        std::sort(order.begin(), order.end(), std::greater<>());
        do {
            const char* mix = mixes.emplace_back(order).c_str();
            const std::string name = rows + "_rows/" + order;
            benchmark::RegisterBenchmark(("EngineMaximum/" + name).c_str(), EngineMaximum, mix)
                ->Unit(benchmark::kMillisecond);
            if (suite.literal && order == suite.mix)
                benchmark::RegisterBenchmark(("LiteralMaximum/" + name).c_str(), LiteralMaximum,
                                             mix)
                    ->Unit(benchmark::kMillisecond);
        } while (std::prev_permutation(order.begin(), order.end()));
    }
    return true;
}();

}  // namespace
