// The improvement run from MINUS1 fast's and MINUS2's rows, with the program's effort: the
// systems players play, where coding theory knows smaller coverings, and mixes of the
// maximum method's suite, where it knows the smallest. Counters: the rows of the system,
// those of the start, those kept, the sphere bound, and the seconds after which the kept size
// was first shown (to a quarter of a second, as the progress window shows it).
#include <chrono>
#include <string>

#include "bench_call.h"
#include "engine/reduction/greedy_cover.h"
#include "engine/reduction/improve_cover.h"

namespace {

// Notes when each best covering was first shown, on the real clock.
class BestTimes : public engine::SearchDisplay {
public:
    void ShowSearch(const engine::SearchState& state) override {
        if (state.best == best) return;
        best = state.best;
        reached = std::chrono::steady_clock::now();
    }
    std::uint32_t best = 0;
    std::chrono::steady_clock::time_point reached;
};

void EngineImprove(benchmark::State& state, const char* mix, int radius) {
    os::SystemClock clock;
    bench::Services services;
    engine::EngineServices withClock{services.files, services.keyboard, services.speaker,
                                     clock,          services.heap,     services.printer};
    for (auto _ : state) {
        BestTimes times;
        engine::EngineRequest request;
        request.searchView = &times;
        engine::EngineCall run(request, withClock);
        const engine::FullSystem full = engine::BuildFullSystem(reference::MixSystemRecord(mix));
        const auto begin = std::chrono::steady_clock::now();
        const engine::RowNumberList start = engine::GreedyCover(run, full, {.radius = radius});
        const engine::RowNumberList kept =
            engine::ImproveCover(run, full, radius, start.Used(), request.improvement);
        if (run.Stopped()) state.SkipWithError("the improvement stopped");
        state.counters["rows"] = full.fullSize;
        state.counters["start"] = start.count;
        state.counters["kept"] = kept.count;
        state.counters["bound"] = engine::SphereBound(full, radius);
        state.counters["reached_s"] =
            kept.count == start.count
                ? 0.0
                : std::chrono::duration<double>(times.reached - begin).count();
    }
}

// Named "Minus1/<rows>_rows/<mix>" and "Minus2/...".
const bool kRegistered = [] {
    struct Case {
        const char* mix;
        int radius;
    };
    static constexpr Case kCases[] = {
        // The literature's systems: 27, 73 (71 at least), 62, 120, 186 and 486 rows with
        // one wrong match; 8 with two wrong for five three-way matches.
        {"33333", 1},
        {"333333", 1},
        {"222222222", 1},
        {"2222222222", 1},
        {"3333333", 1},
        {"33333333", 1},
        {"33333", 2},
        {"333333", 2},
        {"3333333", 2},
        {"33333333", 2},
        {"2222222222", 2},
        {"22222222222", 2},
        {"222222222222", 2},
        {"2222222222222", 2},
        // Mixes of the maximum method's suite, with the size it proves: 20, 18, 24, 27, 32.
        {"222233", 1},
        {"33332", 1},
        {"333322", 1},
        {"3322222", 1},
        {"22222222", 1},
    };
    for (const Case& c : kCases) {
        const std::string name = std::string(c.radius == 1 ? "Minus1/" : "Minus2/") +
                                 std::to_string(reference::MixSystem(c.mix).fullSize) + "_rows/" +
                                 c.mix;
        benchmark::RegisterBenchmark(("EngineImprove/" + name).c_str(), EngineImprove, c.mix,
                                     c.radius)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
