/*
 * Decides whether the files of the last reduction still belong together by comparing them with the
 * stored seal. The system record is compared byte for byte, the row number file and the report by
 * 64-bit fingerprint.
 */
#include "engine/result_seal.h"

#include <array>

#include "engine/method_parameter_file.h"
#include "engine/program_file_names.h"
#include "platform/os/binary_file.h"

namespace engine {

std::uint64_t Fingerprint(std::span<const std::uint8_t> bytes, std::uint64_t start) {
    std::uint64_t hash = start;
    // The FNV-1a step, wrapping modulo 2^64. Passing an earlier result as start continues it, so
    // hashing in chunks gives the same value as hashing all bytes at once.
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
        // Nothing read before the end means failure; without this exit the loop might never
        // finish.
        if (size == 0) return std::nullopt;
        hash = Fingerprint(std::span(chunk).first(size), hash);
    }
    return hash;
}

namespace {

bool SystemRecordMatches(const std::string& path, const SystemRecordBytes& sealed) {
    os::BinaryFile file = os::BinaryFile::OpenForReading(path);
    SystemRecordBytes bytes{};
    return file.IsOpen() && file.Read(bytes) && bytes == sealed;
}

bool FileMatches(const std::string& path, std::uint64_t sealed) {
    // A file that could not be read yields nullopt, which equals no fingerprint and so counts as a
    // mismatch.
    return FileFingerprint(path) == sealed;
}

bool ReportMatches(const std::string& path, std::uint64_t sealed) {
    // An empty report is accepted as well as the sealed one; a missing report is not.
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

}  // namespace engine
