/*
 * Converts a specification between its fixed byte record and the struct; both directions share the
 * offsets below, so a layout change reaches both.
 */
#include "engine/specification.h"

#include "platform/os/binary_file.h"

namespace engine {
namespace {
constexpr std::size_t kMatchCountOffset = 0;
constexpr std::size_t kDrawOffset = 2;
constexpr std::size_t kMethodOffset = 3;
constexpr std::size_t ColumnOffset(int match, int column) {
    // Three bytes per match after the five header bytes: match index 2, column 1 is at 5 + 6 + 1 =
    // 12.
    return 5 + 3 * match + column;
}
}  // namespace

Specification DecodeSpecification(const SpecificationRecord& record) {
    Specification spec;
    spec.matchCount = os::ReadU16(record, kMatchCountOffset);
    spec.drawCharacter = static_cast<char>(record[kDrawOffset]);
    spec.methodCode = os::ReadU16(record, kMethodOffset);
    for (int m = 0; m < kMaxMatches; ++m)
        for (int c = 0; c < 3; ++c) spec.grid[m][c] = static_cast<char>(record[ColumnOffset(m, c)]);
    return spec;
}

void EncodeSpecification(const Specification& spec, SpecificationRecord& record) {
    os::WriteU16(record, kMatchCountOffset, spec.matchCount);
    record[kDrawOffset] = static_cast<std::uint8_t>(spec.drawCharacter);
    os::WriteU16(record, kMethodOffset, spec.methodCode);
    // Only the announced matches are written, at most kMaxMatches; the record's later columns keep
    // their old bytes, and decoding reads those too.
    for (int m = 0; m < spec.matchCount && m < kMaxMatches; ++m)
        for (int c = 0; c < 3; ++c)
            record[ColumnOffset(m, c)] = static_cast<std::uint8_t>(spec.grid[m][c]);
}

}  // namespace engine
