// The MINUS1 maximum method on the benchmark suite: every order of each mix of two- and
// three-way matches up to 162 rows, three orders of the mixes from 192 to 324 rows (the
// classic eight two-way and five three-way matches among them), and the literal enumeration
// on the first order of each mix where it finishes (up to 48 rows, which take it seconds).
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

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
    bool everyOrder = true;  // else three: descending, ascending and one between
};
constexpr SuiteMix kSuite[] = {
    {"333", true},
    {"22222", true},
    {"3322", true},
    {"32222", true},
    {"3332", false},
    {"222222", false},
    {"33222", false},
    {"3333", false},
    {"322222", false},
    {"33322", false},
    {"2222222", false},
    {"222233", false},
    {"33332", false},
    {"3222222", false, false},
    {"333222", false, false},
    {"33333", false, false},
    {"22222222", false, false},
    {"3322222", false, false},
    {"333322", false, false},
};

// The orders of a mix to measure, each its matches' ways in order.
std::vector<std::string> Orders(const SuiteMix& suite) {
    std::string order = suite.mix;
    std::sort(order.begin(), order.end(), std::greater<>());
    std::vector<std::string> orders;
    do orders.push_back(order);
    while (std::prev_permutation(order.begin(), order.end()));
    if (suite.everyOrder || orders.size() <= 3) return orders;
    return {orders.front(), orders[orders.size() / 2], orders.back()};
}

// Named "<rows>_rows/<mix>"; the literal procedure's case beside the engine's first order.
// The mixes above 162 rows run once: a run takes seconds or more.
const bool kRegistered = [] {
    static std::deque<std::string> mixes;  // the benchmarks keep pointers to them
    for (const SuiteMix& suite : kSuite) {
        const std::string rows = std::to_string(reference::MixSystem(suite.mix).fullSize);
        for (const std::string& order : Orders(suite)) {
            const char* mix = mixes.emplace_back(order).c_str();
            const std::string name = rows + "_rows/" + order;
            auto* engine =
                benchmark::RegisterBenchmark(("EngineMaximum/" + name).c_str(), EngineMaximum, mix)
                    ->Unit(benchmark::kMillisecond);
            if (!suite.everyOrder) engine->Iterations(1);
            if (suite.literal && order == suite.mix)
                benchmark::RegisterBenchmark(("LiteralMaximum/" + name).c_str(), LiteralMaximum,
                                             mix)
                    ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
