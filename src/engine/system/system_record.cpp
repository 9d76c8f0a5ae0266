/*
 * Converts a system record between its bytes and its fields. Decoding and encoding share the
 * offsets below, so a change of layout must be made there for both.
 */
#include "engine/system/system_record.h"

#include "platform/os/binary_file.h"

namespace engine {
namespace {
constexpr std::size_t kMatchCountOffset = 0;
constexpr std::size_t kDrawOffset = 2;
constexpr std::size_t kMethodOffset = 3;
// The columns begin after the 5 bytes of the other fields; match 12, column 2 is byte 5 + 36 + 2 =
// 43, the last one.
constexpr std::size_t ColumnOffset(int match, int column) {
    return 5 + 3 * match + column;
}
}  // namespace

SystemRecord DecodeSystemRecord(const SystemRecordBytes& bytes) {
    SystemRecord record;
    // The count is taken as stored and may exceed 13; BuildFullSystem caps it for its own use.
    record.matchCount = os::ReadU16(bytes, kMatchCountOffset);
    record.drawCharacter = static_cast<char>(bytes[kDrawOffset]);
    record.method =
        MethodOfCode(os::ReadU16(bytes, kMethodOffset)).value_or(ReductionMethod::kMinus1Fast);
    for (int m = 0; m < kMaxMatches; ++m)
        for (int c = 0; c < 3; ++c)
            record.grid[m][c] = static_cast<char>(bytes[ColumnOffset(m, c)]);
    return record;
}

void EncodeSystemRecord(const SystemRecord& record, SystemRecordBytes& bytes) {
    os::WriteU16(bytes, kMatchCountOffset, record.matchCount);
    bytes[kDrawOffset] = static_cast<std::uint8_t>(record.drawCharacter);
    os::WriteU16(bytes, kMethodOffset, MethodCode(record.method));
    // The second bound keeps a larger count from writing past the record.
    for (int m = 0; m < record.matchCount && m < kMaxMatches; ++m)
        for (int c = 0; c < 3; ++c)
            bytes[ColumnOffset(m, c)] = static_cast<std::uint8_t>(record.grid[m][c]);
}

}  // namespace engine
