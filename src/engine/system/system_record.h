#pragma once
// The system record as the engine reads it from VELTS.TRS: 44 bytes, integers
// little-endian, no gaps: matchCount (2), draw character (1), method code (2), then the
// three outcome columns of each of the 13 matches.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/system/reduction_method.h"

namespace engine {

inline constexpr std::size_t kSystemRecordSize = 44;
inline constexpr int kMaxMatches = 13;

// The three outcome columns of a match, home win, draw, away win: "1", the draw character
// and "2" where covered, a blank where not.
using MatchCoverage = std::array<char, 3>;
using SystemRecordBytes = std::array<std::uint8_t, kSystemRecordSize>;

struct SystemRecord {
    std::uint16_t matchCount = 0;
    char drawCharacter = '0';
    ReductionMethod method = ReductionMethod::kMinus1Fast;
    std::array<MatchCoverage, kMaxMatches> grid{};
};

// A method code outside 1 to 5, which only a damaged or foreign file holds, reads as the
// MINUS1 fast method.
SystemRecord DecodeSystemRecord(const SystemRecordBytes& bytes);
// Fills the record's fields; the groups of the matches beyond matchCount keep what the
// record held before.
void EncodeSystemRecord(const SystemRecord& record, SystemRecordBytes& bytes);

}  // namespace engine
