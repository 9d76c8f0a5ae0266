/*
 * Selects rows of the full system by testing each row's text with a predicate, and returns the row
 * numbers in ascending order.
 */
#include <algorithm>

#include "reference/literal_procedures.h"

namespace reference {
namespace {

// The rows whose texts the predicate accepts, by one ascending scan.
template <typename Keep>
Rows Scan(const engine::FullSystem& system, Keep keep) {
    Rows kept;
    for (std::uint32_t r = 1; r <= system.fullSize; ++r)
        if (keep(engine::RowToText(system, static_cast<std::uint16_t>(r)).View()))
            kept.push_back(static_cast<std::uint16_t>(r));
    return kept;
}

}  // namespace

// A negative number leaves that outcome unrestricted; the others must match exactly. Draws may be
// written 0, x or X.
Rows PermutationRows(const engine::FullSystem& system, int home, int draws, int away) {
    return Scan(system, [&](std::string_view t) {
        int c1 = 0, c0 = 0, c2 = 0;
        for (char c : t) {
            if (c == '1') ++c1;
            if (c == '0' || c == 'x' || c == 'X') ++c0;
            if (c == '2') ++c2;
        }
        return (home < 0 || c1 == home) && (draws < 0 || c0 == draws) && (away < 0 || c2 == away);
    });
}

Rows BasicTipRows(const engine::FullSystem& system, int basicTipClass) {
    const std::uint16_t m = system.multiWayCount;
    // With 5 multi-way matches and class 1, rows with 4 or 5 hits are kept.
    const auto low = static_cast<std::uint16_t>(m - basicTipClass);
    return Scan(system, [&](std::string_view t) {
        std::uint16_t hits = 0;
        for (int j = 0; j < m; ++j) {
            // The basic tip is the first covered column: '1' for "102", '0' for " 02". The search
            // needs a column that is not blank, as it is dereferenced unchecked.
            const auto& columns = system.multiWayOutcomes[j];
            hits += t[j] ==
                    *std::find_if(columns.begin(), columns.end(), [](char c) { return c != ' '; });
        }
        return low <= hits && hits <= m;
    });
}

}  // namespace reference
