#include "engine/reduction/selections.h"

#include <algorithm>

#include "engine/system/draw_key.h"

namespace engine {
namespace {

// Scans the rows once in ascending order into `kept` and keeps those the predicate accepts.
template <typename Keep>
RowNumberList SelectRows(EngineCall& run, const FullSystem& system, RowNumberList kept, Keep keep) {
    const std::uint32_t rows = system.fullSize;
    for (std::uint32_t r = 1; r <= rows; ++r) {
        if (run.AbortPoint()) return {};
        const auto row = static_cast<std::uint16_t>(r);
        if (keep(RowToText(system, row))) kept.rows[kept.count++] = row;
    }
    return kept;
}

// Room for every row of the system; empty when the call stopped.
RowNumberList AllocateResult(EngineCall& run, const FullSystem& system) {
    const RowNumberList kept{0, run.AllocateChecked<std::uint16_t>(system.fullSize)};
    if (!run.Stopped()) run.RefreshMemoryView();
    return kept;
}

}  // namespace

RowNumberList SelectPermutation(EngineCall& run, const FullSystem& system,
                                const PermutationCounts& counts) {
    const RowNumberList kept = AllocateResult(run, system);
    if (run.Stopped()) return {};
    const auto [home, draws, away] = counts;
    return SelectRows(run, system, kept, [&](const MultiWayRow& text) {
        auto row = text.View();
        auto c1 = std::count(row.begin(), row.end(), '1');
        auto c2 = std::count(row.begin(), row.end(), '2');
        auto c0 = std::count_if(row.begin(), row.end(), IsDrawKey);
        return (home < 0 || c1 == home) && (draws < 0 || c0 == draws) && (away < 0 || c2 == away);
    });
}

RowNumberList SelectBasicTips(EngineCall& run, const FullSystem& system,
                              std::optional<std::int16_t> basicTipClass) {
    const RowNumberList kept = AllocateResult(run, system);
    if (run.Stopped()) return {};
    if (!basicTipClass) {
        run.StopWithMessage("Parameteruebergabefehler !");
        return {};
    }
    // Rows with at least M - k basic tips, in unsigned 16-bit arithmetic: a class above M
    // or below 0 keeps nothing.
    const std::uint16_t m = system.multiWayCount;
    const auto low = static_cast<std::uint16_t>(m - *basicTipClass);
    return SelectRows(run, system, kept, [&](const MultiWayRow& text) {
        std::uint16_t hits = 0;
        for (int j = 0; j < m; ++j) hits += text.chars[j] == system.alternatives[j][0];
        return low <= hits && hits <= m;
    });
}

}  // namespace engine
