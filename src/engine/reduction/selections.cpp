#include "engine/reduction/selections.h"

#include <algorithm>
#include <optional>

#include "engine/system/draw_key.h"

namespace engine {
namespace {

// Scans the rows once in ascending order and keeps those the predicate accepts.
template <typename Keep>
void SelectRows(EngineCall& run, Keep keep) {
    const std::uint32_t rows = run.full.fullSize;
    for (std::uint32_t r = 1; r <= rows; ++r) {
        if (run.AbortPoint()) return;
        const auto row = static_cast<std::uint16_t>(r);
        if (keep(RowToText(run.full, row))) run.rowList.rows[run.rowList.count++] = row;
    }
}

bool AllocateResult(EngineCall& run) {
    run.rowList = {0, run.AllocateChecked<std::uint16_t>(run.full.fullSize)};
    if (run.Stopped()) return false;
    run.RefreshMemoryView();
    return true;
}

}  // namespace

void SelectPermutation(EngineCall& run) {
    if (!AllocateResult(run)) return;
    const auto [home, draws, away] = run.Request().permutationCounts;
    SelectRows(run, [&](const MultiWayRow& text) {
        auto row = text.View();
        auto c1 = std::count(row.begin(), row.end(), '1');
        auto c2 = std::count(row.begin(), row.end(), '2');
        auto c0 = std::count_if(row.begin(), row.end(), IsDrawKey);
        return (home < 0 || c1 == home) && (draws < 0 || c0 == draws) && (away < 0 || c2 == away);
    });
}

void SelectBasicTips(EngineCall& run) {
    if (!AllocateResult(run)) return;
    const std::optional<std::int16_t> k = run.Request().basicTipClass;
    if (!k) {
        run.StopWithMessage("Parameteruebergabefehler !");
        return;
    }
    // Rows with at least M - k basic tips, in unsigned 16-bit arithmetic: a class above M
    // or below 0 keeps nothing.
    const std::uint16_t m = run.full.multiWayCount;
    const auto low = static_cast<std::uint16_t>(m - *k);
    SelectRows(run, [&](const MultiWayRow& text) {
        std::uint16_t hits = 0;
        for (int j = 0; j < m; ++j) hits += text.chars[j] == run.full.alternatives[j][0];
        return low <= hits && hits <= m;
    });
}

}  // namespace engine
