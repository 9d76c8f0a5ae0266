/*
 * Searches for a smallest set of rows whose neighbourhoods cover the full system, trying all
 * combinations of one size before the next. The count of evaluated combinations runs on across
 * sizes and stops the search at the limit.
 */
#include <algorithm>
#include <cmath>

#include "reference/literal_procedures.h"

namespace reference {

std::optional<Rows> MaximumMethod(const engine::FullSystem& system,
                                  std::uint64_t combinationLimit) {
    const Neighbourhoods slots = Minus1Neighbourhoods(system);
    const std::uint32_t rows = system.fullSize;
    const double quotient = static_cast<double>(rows) / system.neighbourhoodSize;
    // Fewer rows than the quotient rounded up cannot cover everything: 27 rows with neighbourhoods
    // of 7 start at 4.
    std::uint32_t size = static_cast<std::uint32_t>(quotient);
    if (quotient != size) ++size;
    std::uint64_t evaluated = 0;
    for (;; ++size) {
        // Entry 1 holds the largest row number; bound i = rows + 1 - i.
        Rows entry(size + 1), bound(size + 1);
        for (std::uint32_t i = 1; i <= size; ++i) {
            entry[i] = static_cast<std::uint16_t>(size + 1 - i);
            bound[i] = static_cast<std::uint16_t>(rows + 1 - i);
        }
        std::vector<std::uint16_t> mark(rows + 1);
        for (;;) {
            // Checked before evaluating, so exactly combinationLimit combinations are tried.
            if (++evaluated > combinationLimit) return std::nullopt;
            std::fill(mark.begin(), mark.end(), 0);
            std::uint32_t covered = 0;
            for (std::uint32_t i = 1; i <= size; ++i)
                for (std::uint16_t j = 0; j < system.neighbourhoodSize; ++j) {
                    std::uint16_t x = slots[entry[i] - 1][j];
                    if (mark[x] == 0) ++covered, mark[x] = x;
                }
            if (covered == rows) {
                Rows result(entry.begin() + 1, entry.end());
                std::reverse(result.begin(), result.end());
                return result;
            }
            if (entry[1] < bound[1]) {
                ++entry[1];
                continue;
            }
            // Entry 1 is at its bound, so the next entry with room advances and those before it
            // restart just above it. With 5 rows and size 2, (5, 1) is followed by (3, 2).
            std::uint32_t k = 2;
            while (k <= size && entry[k] >= bound[k]) ++k;
            // All entries are at their bounds, so this size is exhausted.
            if (k > size) break;
            ++entry[k];
            for (std::uint32_t i = 1; i < k; ++i)
                entry[i] = static_cast<std::uint16_t>(entry[k] + k - i);
        }
    }
}

}  // namespace reference
