// VELTS.TRS as any file could hold it: the engine reads every record, always as one of the
// five methods, and writing what it read gives the record back, but for an unknown method
// code, which becomes that of the MINUS1 fast method. Writing never touches the groups of
// the matches beyond the match count.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/system/system_record.h"
#include "platform/os/binary_file.h"
#include "property.h"

namespace {

using engine::SystemRecord;
using engine::SystemRecordBytes;
using fuzz::Require;

constexpr std::size_t kMethodOffset = 3;
constexpr std::size_t kFirstGroup = 5;

bool Same(const SystemRecord& a, const SystemRecord& b) {
    return a.matchCount == b.matchCount && a.drawCharacter == b.drawCharacter &&
           a.method == b.method && a.grid == b.grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SystemRecordBytes bytes{};
    std::copy_n(data, std::min(size, bytes.size()), bytes.begin());

    const SystemRecord record = engine::DecodeSystemRecord(bytes);
    const std::uint16_t code = os::ReadU16(bytes, kMethodOffset);
    const bool knownMethod = code >= 1 && code <= engine::kMethodCount;
    Require(engine::MethodOfCode(engine::MethodCode(record.method)) == record.method,
            "the method read is one of the five");
    Require(!knownMethod || engine::MethodCode(record.method) == code,
            "a known method code is read as its method");
    Require(knownMethod || record.method == engine::ReductionMethod::kMinus1Fast,
            "an unknown method code is read as the MINUS1 fast method");

    SystemRecordBytes rewritten = bytes;
    engine::EncodeSystemRecord(record, rewritten);
    SystemRecordBytes expected = bytes;
    os::WriteU16(expected, kMethodOffset, engine::MethodCode(record.method));
    Require(rewritten == expected, "writing the record read gives its bytes back");
    Require(Same(engine::DecodeSystemRecord(rewritten), record),
            "the rewritten record reads alike");

    SystemRecordBytes fresh{};
    engine::EncodeSystemRecord(record, fresh);
    const std::size_t written =
        kFirstGroup + 3 * std::min<std::size_t>(record.matchCount, engine::kMaxMatches);
    Require(std::equal(fresh.begin(), fresh.begin() + static_cast<std::ptrdiff_t>(written),
                       expected.begin()),
            "the header and the groups of the matches are written");
    Require(std::all_of(fresh.begin() + static_cast<std::ptrdiff_t>(written), fresh.end(),
                        [](std::uint8_t b) { return b == 0; }),
            "the groups beyond the match count are left alone");
    return 0;
}
