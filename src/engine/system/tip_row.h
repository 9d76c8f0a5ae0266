#pragma once
// A row of the full system as it is played: one outcome character per match, in match
// order. The multi-way matches take the characters of the row's MultiWayRow in turn; a
// single-way match shows its one covered outcome.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/system/full_system.h"

namespace engine {

struct TipRow {
    std::array<char, kMaxMatches> chars{};
    std::uint8_t length = 0;
    std::string_view View() const { return {chars.data(), length}; }
};

// Row number 1..fullSize to its tip row.
TipRow RowToTipRow(const FullSystem& system, std::uint16_t row);

}  // namespace engine
