/*
 * Covers all rows greedily: it keeps choosing the row with the most uncovered neighbours and
 * strikes those out of every record.
 */
#include "reference/literal_procedures.h"

namespace reference {

// The records are taken by value because they are used up. Their first size slots must all be
// filled, since count starts at size and the loop ends when every count reaches 0.
Rows GreedyCoverChoices(Neighbourhoods slots, std::uint16_t size) {
    const std::size_t rows = slots.size();
    std::vector<std::uint16_t> count(rows, size);
    Rows chosen;
    for (;;) {
        std::uint16_t best = 0;
        std::size_t candidate = 0;
        // The strict comparison lets the lowest row win a tie.
        for (std::size_t r = 0; r < rows; ++r)
            if (count[r] > best) best = count[r], candidate = r;
        if (best == 0) return chosen;
        // A copy is needed, as the candidate's own record is zeroed during the scan.
        const Rows neighbourhood(slots[candidate].begin(), slots[candidate].begin() + size);
        for (std::size_t r = 0; r < rows; ++r)
            for (std::uint16_t j = 0; j < size; ++j) {
                if (slots[r][j] == 0) continue;
                for (std::uint16_t member : neighbourhood)
                    if (member != 0 && slots[r][j] == member) {
                        slots[r][j] = 0;
                        --count[r];
                    }
            }
        chosen.push_back(static_cast<std::uint16_t>(candidate + 1));
    }
}

}  // namespace reference
