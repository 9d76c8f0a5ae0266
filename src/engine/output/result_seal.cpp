/*
 * Decides whether the result files still belong together, and stops calls that would work on a
 * mix. The seal is read first; the system record is then compared byte for byte, the rows and the
 * report by their hashes. Without a seal only the range of the row numbers can be tested.
 */
#include "engine/output/result_seal.h"

#include <algorithm>
#include <array>

#include "engine/call/program_file_names.h"
#include "engine/output/method_parameter_file.h"
#include "platform/os/binary_file.h"
#include "platform/os/cp437.h"

namespace engine {

// Passing an earlier hash as `start` continues it: hashing "b" from the hash of "a" gives the hash
// of "ab".
std::uint64_t Fingerprint(std::span<const std::uint8_t> bytes, std::uint64_t start) {
    std::uint64_t hash = start;
    for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3ULL;
    return hash;
}

std::optional<std::uint64_t> FileFingerprint(const std::string& path) {
    os::BinaryFile file = os::BinaryFile::OpenForReading(path);
    if (!file.IsOpen()) return std::nullopt;
    std::uint64_t hash = Fingerprint({});
    std::array<std::uint8_t, 4096> chunk{};
    while (!file.AtEnd()) {
        std::size_t size = file.ReadSome(chunk);
        // Nothing read before the end is a failure; going on would loop forever.
        if (size == 0) return std::nullopt;
        // Only the part just read counts, since the rest of the chunk still holds older bytes.
        hash = Fingerprint(std::span(chunk).first(size), hash);
    }
    return hash;
}

namespace {

bool SystemRecordMatches(const std::string& path, const SystemRecordBytes& sealed) {
    SystemRecordBytes bytes{};
    return os::ReadFileHead(path, bytes) && bytes == sealed;
}

bool FileMatches(const std::string& path, std::uint64_t sealed) {
    // An unreadable file gives an empty optional, which equals no fingerprint.
    return FileFingerprint(path) == sealed;
}

bool ReportMatches(const std::string& path, std::uint64_t sealed) {
    // The hash of no bytes is the start value itself, so an empty report passes whatever was
    // sealed, while an unreadable one fails both tests.
    return FileMatches(path, sealed) || FileMatches(path, Fingerprint({}));
}

}  // namespace

ResultStanding JudgeLastResult(const os::ProgramFiles& files) {
    std::optional<ResultSeal> seal = ReadResultSeal(files);
    if (!seal) return ResultStanding::kUnsealed;
    auto path = [&files](std::string_view name) { return files.MakeProgramPath(name); };
    const bool whole = SystemRecordMatches(path(kSystemRecordFileName), seal->systemRecord) &&
                       FileMatches(path(kRowNumberFileName), seal->rowsFingerprint) &&
                       ReportMatches(path(kReportFileName), seal->reportFingerprint);
    return whole ? ResultStanding::kWhole : ResultStanding::kBroken;
}

namespace {

bool RowsOutsideTheSystem(const ReducedSystem& reduced) {
    const std::uint32_t size = reduced.full.fullSize;
    // Row numbers count from 1: in a system of 48 rows, 48 is the last one inside, and 0 and 49
    // are outside.
    auto outside = [size](std::uint16_t row) { return row == 0 || row > size; };
    std::span<const std::uint16_t> rows = reduced.rows.Used();
    return std::any_of(rows.begin(), rows.end(), outside);
}

}  // namespace

void RefuseStaleResult(EngineCall& run, const ReducedSystem& reduced) {
    switch (JudgeLastResult(run.Services().files)) {
        case ResultStanding::kWhole:
            return;
        case ResultStanding::kUnsealed:
            if (!RowsOutsideTheSystem(reduced)) return;
            break;
        case ResultStanding::kBroken:
            break;
    }
    run.StopWithMessage(std::string("Die Kürzung in "_cp437) +
                        cp437::FromUtf8(run.Path(kRowNumberFileName)) +
                        std::string(" passt nicht zum Mehrwegsystem. Bitte neue Kürzung "
                                    "durchführen !"_cp437));
}

}  // namespace engine
