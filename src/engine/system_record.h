#pragma once
// The system record as the engine reads it from VELTS.TRS: 44 bytes, integers
// little-endian, no gaps: matchCount (2), draw character (1), method code (2), then the
// three outcome columns of each of the 13 matches.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

inline constexpr std::size_t kSystemRecordSize = 44;
inline constexpr int kMaxMatches = 13;

using OutcomeColumns = std::array<char, 3>;  // home win, draw, away win; blank = not covered
using SystemRecordBytes = std::array<std::uint8_t, kSystemRecordSize>;

struct SystemRecord {
    std::uint16_t matchCount = 0;
    char drawCharacter = '0';
    std::uint16_t methodCode = 1;
    std::array<OutcomeColumns, kMaxMatches> grid{};
};

SystemRecord DecodeSystemRecord(const SystemRecordBytes& bytes);
// Fills the record's fields; the groups of the matches beyond matchCount keep what the
// record held before.
void EncodeSystemRecord(const SystemRecord& record, SystemRecordBytes& bytes);

}  // namespace engine
