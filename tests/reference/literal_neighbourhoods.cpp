/*
 * Lists for each row the rows that differ from it in at most one or two multi-way matches. A row
 * number is turned into its text, characters are replaced by other covered outcomes, and the
 * changed text is turned back into a number. Row numbers are stored in 16 bits, so fullSize must
 * not exceed 65535.
 */
#include "reference/literal_procedures.h"

namespace reference {
namespace {

constexpr std::size_t kMinus1Slots = 17;

// The covered characters of multi-way match k other than the text's own, in column order.
std::vector<char> OtherOutcomes(const engine::FullSystem& system, int k, char own) {
    std::vector<char> others;
    for (char c : system.multiWayOutcomes[k])
        if (c != ' ' && c != own) others.push_back(c);
    return others;
}

void AddDistanceOne(const engine::FullSystem& system, const engine::MultiWayRow& t, Rows& slots) {
    for (int k = 0; k < system.multiWayCount; ++k)
        for (char c : OtherOutcomes(system, k, t.chars[k])) {
            // Starts again from the unchanged text, so that changes do not add up.
            engine::MultiWayRow changed = t;
            changed.chars[k] = c;
            slots.push_back(engine::TextToRow(system, changed));
        }
}

}  // namespace

Neighbourhoods Minus1Neighbourhoods(const engine::FullSystem& system) {
    Neighbourhoods records(system.fullSize);
    for (std::uint32_t r = 1; r <= system.fullSize; ++r) {
        Rows& slots = records[r - 1];
        slots.push_back(static_cast<std::uint16_t>(r));
        AddDistanceOne(system, engine::RowToText(system, static_cast<std::uint16_t>(r)), slots);
        // Pads with 0, which is no row number; three three-way matches fill 1 + 3 * 2 = 7 slots. A
        // longer record would be cut here.
        slots.resize(kMinus1Slots, 0);
    }
    return records;
}

Neighbourhoods Minus2Neighbourhoods(const engine::FullSystem& system) {
    Neighbourhoods lists(system.fullSize);
    for (std::uint32_t r = 1; r <= system.fullSize; ++r) {
        Rows& list = lists[r - 1];
        const engine::MultiWayRow t = engine::RowToText(system, static_cast<std::uint16_t>(r));
        list.push_back(static_cast<std::uint16_t>(r));
        AddDistanceOne(system, t, list);
        // Taking b after a visits each pair once, so no row is listed twice. Three three-way
        // matches add 3 * 2 * 2 = 12 rows to the 7 above.
        for (int a = 0; a < system.multiWayCount; ++a)
            for (int b = a + 1; b < system.multiWayCount; ++b)
                for (char p : OtherOutcomes(system, a, t.chars[a]))
                    for (char q : OtherOutcomes(system, b, t.chars[b])) {
                        engine::MultiWayRow changed = t;
                        changed.chars[a] = p;
                        changed.chars[b] = q;
                        list.push_back(engine::TextToRow(system, changed));
                    }
    }
    return lists;
}

}  // namespace reference
