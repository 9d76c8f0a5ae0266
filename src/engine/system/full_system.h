#pragma once
// The full system that a system record describes, and the numbering of its rows. Rows are
// mixed-radix numbers over the alternatives of the multi-way matches, the first multi-way match
// varying slowest: row = 1 + sum over k of (a_k - 1) * placeValue_k.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/system/system_record.h"

namespace engine {

inline constexpr std::uint32_t kMaxFullSize = 65535;

// The outcome characters of the multi-way matches of one row (at most 13, 20 stored).
struct MultiWayRow {
    std::array<char, 20> chars{};
    std::uint8_t length = 0;
    std::string_view View() const { return {chars.data(), length}; }
};

// Arrays are indexed from 0: entry i is match i + 1, entry k multi-way match k + 1.
struct FullSystem {
    std::uint16_t matchCount = 0;
    std::array<std::uint16_t, kMaxMatches> matchWays{};
    std::array<MatchCoverage, kMaxMatches> matchOutcomes{};

    std::uint16_t multiWayCount = 0;  // M
    std::array<std::uint16_t, kMaxMatches> multiWayWays{};
    std::array<MatchCoverage, kMaxMatches> multiWayOutcomes{};
    // The covered characters of each multi-way match in column order: its alternatives.
    std::array<std::array<char, 3>, kMaxMatches> alternatives{};
    // Product of the ways of the multi-way matches after k.
    std::array<std::uint32_t, kMaxMatches> placeValue{};

    std::uint32_t fullSize = 1;           // may exceed kMaxFullSize until the engine refuses it
    std::uint16_t neighbourhoodSize = 1;  // rows within distance one of a row, itself included
    std::uint16_t twoWayCount = 0;
    std::uint16_t threeWayCount = 0;
};

FullSystem BuildFullSystem(const SystemRecord& record);

// Row number (1..fullSize) to its MultiWayRow, and back. Neither allocates.
MultiWayRow RowToText(const FullSystem& system, std::uint16_t row);
std::uint16_t TextToRow(const FullSystem& system, const MultiWayRow& text);

}  // namespace engine
