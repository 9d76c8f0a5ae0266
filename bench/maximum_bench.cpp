// The MINUS1 maximum method on the benchmark suite: every order of each mix of two- and
// three-way matches up to 162 rows, three orders of the mixes from 192 to 256 rows (the
// classic eight two-way and five three-way matches among them), on every thread and, from
// 192 rows, on one; and the literal enumeration on the first order of each mix where it
// finishes (up to 48 rows, which take it seconds).
//
// The open cases, 288 to 512 rows, run on every thread until a time limit
// (VELTRON_BENCH_SECONDS, 60 unless set): how far the search came, the largest size it
// ruled out and the smallest covering it found, beside the size where it finished; and the
// least memory that was free in the budget.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "bench_call.h"
#include "engine/reduction/reductions.h"
#include "engine/reduction/smallest_cover.h"
#include "platform/os/machine_threads.h"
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

void EngineMaximumOneThread(benchmark::State& state, const char* mix) {
    bench::RunEngineCase(
        state, mix,
        [](engine::EngineCall& run, const engine::FullSystem& full) {
            engine::SearchEffort effort;
            return engine::FindSmallestCover(run, full, effort, {});
        },
        "size");
}

std::chrono::seconds OpenCaseLimit() {
    const char* seconds = std::getenv("VELTRON_BENCH_SECONDS");
    return std::chrono::seconds(seconds ? std::atoi(seconds) : 60);
}

void OpenSearch(benchmark::State& state, const char* mix) {
    for (auto _ : state) {
        os::SystemClock clock;
        bench::Services quiet;
        engine::EngineServices services{quiet.files, quiet.keyboard, quiet.speaker,
                                        clock,       quiet.heap,     quiet.printer};
        engine::EngineRequest request;
        request.timeLimit = OpenCaseLimit();
        engine::EngineCall run(request, services);
        const engine::FullSystem full = engine::BuildFullSystem(reference::MixSystemRecord(mix));
        engine::SearchEffort effort;
        const engine::RowNumberList kept =
            engine::FindSmallestCover(run, full, effort, {.count = os::MachineThreads()});
        state.counters["rows"] = full.fullSize;
        state.counters["size"] = run.Stopped() ? 0 : kept.count;
        state.counters["ruled_out"] = effort.ruledOut;
        state.counters["best"] = effort.best;
        state.counters["nodes"] = static_cast<double>(effort.nodes);
        state.counters["lowest_free"] = static_cast<double>(quiet.heap.LowestFree());
    }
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
};

// Past 256 rows, three orders each up to 324 rows: 2·2·2·2·2·3·3 and 2·2·3·3·3·3 (32 ≤ K ≤ 36
// and 33 ≤ K ≤ 36 by the tables of coverings), 2·2·2·2·3·3·3 and nine two-way matches
// (K = 62, settled by a large computer search).
struct OpenMix {
    const char* mix;   // its first order
    bool threeOrders;  // else the first alone
};
constexpr OpenMix kOpen[] = {
    {"3322222", true},
    {"333322", true},
    {"3332222", false},
    {"222222222", false},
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
            if (!suite.everyOrder) {
                engine->Iterations(1);
                benchmark::RegisterBenchmark(("EngineMaximumOneThread/" + name).c_str(),
                                             EngineMaximumOneThread, mix)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
            }
            if (suite.literal && order == suite.mix)
                benchmark::RegisterBenchmark(("LiteralMaximum/" + name).c_str(), LiteralMaximum,
                                             mix)
                    ->Unit(benchmark::kMillisecond);
        }
    }
    for (const OpenMix& open : kOpen) {
        const std::string rows = std::to_string(reference::MixSystem(open.mix).fullSize);
        std::vector<std::string> orders = Orders({open.mix, false, false});
        if (!open.threeOrders) orders.resize(1);
        for (const std::string& order : orders)
            benchmark::RegisterBenchmark(("OpenSearch/" + rows + "_rows/" + order).c_str(),
                                         OpenSearch, mixes.emplace_back(order).c_str())
                ->Unit(benchmark::kSecond)
                ->Iterations(1);
    }
    return true;
}();

}  // namespace
