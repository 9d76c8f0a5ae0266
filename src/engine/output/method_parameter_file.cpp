#include "engine/output/method_parameter_file.h"

#include <algorithm>

#include "engine/call/file_messages.h"
#include "platform/os/binary_file.h"

namespace engine {
namespace {

constexpr std::size_t kParametersSize = 8;
constexpr std::size_t kClassOffset = 6;
constexpr std::size_t kSystemRecordOffset = kParametersSize;
constexpr std::size_t kRowsFingerprintOffset = kSystemRecordOffset + kSystemRecordSize;
constexpr std::size_t kReportFingerprintOffset = kRowsFingerprintOffset + 8;
constexpr std::size_t kSealedSize = kReportFingerprintOffset + 8;
// After the seal: 1 where the rows are an improved covering (older files end before it).
constexpr std::size_t kImprovedOffset = kSealedSize;
constexpr std::size_t kFileSize = kImprovedOffset + 2;

using FileBytes = std::array<std::uint8_t, kFileSize>;

}  // namespace

void WriteMethodParameterFile(EngineCall& run, const MethodParameters& parameters,
                              const ResultSeal& seal, os::FileReplacement& pending) {
    const std::string path = run.Path(kMethodParameterFileName);
    os::BinaryFile file = os::BinaryFile::Create(path);
    if (!file.IsOpen()) return run.StopWithFileFailure(kOpenFailedMessage, file.Error(), path);
    FileBytes bytes{};
    const PermutationCounts& counts = parameters.permutationCounts;
    std::size_t offset = 0;
    for (std::int16_t count : {counts.homeWins, counts.draws, counts.awayWins}) {
        os::WriteU16(bytes, offset, static_cast<std::uint16_t>(count));
        offset += 2;
    }
    os::WriteU16(bytes, kClassOffset, static_cast<std::uint16_t>(parameters.basicTipClass));
    std::copy(seal.systemRecord.begin(), seal.systemRecord.end(),
              bytes.begin() + kSystemRecordOffset);
    os::WriteU64(bytes, kRowsFingerprintOffset, seal.rowsFingerprint);
    os::WriteU64(bytes, kReportFingerprintOffset, seal.reportFingerprint);
    os::WriteU16(bytes, kImprovedOffset, parameters.improved ? 1 : 0);
    if (!file.Write(bytes) || !file.CloseAside(pending))
        run.StopWithFileFailure(kWriteFailedMessage, file.Error(), path);
}

std::optional<MethodParameters> ReadMethodParameterFile(const os::ProgramFiles& files) {
    const std::string path = files.MakeProgramPath(kMethodParameterFileName);
    FileBytes bytes{};
    const bool whole = os::ReadFileHead(path, bytes);
    if (!whole && !os::ReadFileHead(path, std::span(bytes).first(kParametersSize)))
        return std::nullopt;
    auto word = [&](std::size_t offset) {
        return static_cast<std::int16_t>(os::ReadU16(bytes, offset));
    };
    return MethodParameters{
        {word(0), word(2), word(4)}, word(kClassOffset), whole && word(kImprovedOffset) == 1};
}

std::optional<ResultSeal> ReadResultSeal(const os::ProgramFiles& files) {
    std::array<std::uint8_t, kSealedSize> bytes{};
    if (!os::ReadFileHead(files.MakeProgramPath(kMethodParameterFileName), bytes))
        return std::nullopt;
    ResultSeal seal;
    std::copy_n(bytes.begin() + kSystemRecordOffset, kSystemRecordSize, seal.systemRecord.begin());
    seal.rowsFingerprint = os::ReadU64(bytes, kRowsFingerprintOffset);
    seal.reportFingerprint = os::ReadU64(bytes, kReportFingerprintOffset);
    return seal;
}

}  // namespace engine
