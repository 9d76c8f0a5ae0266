/*
 * Packs the call's method parameters into a fixed eight-byte record and unpacks them again. Writer
 * and reader share no code for the layout, only kFileSize and kClassOffset, so a change to the
 * order of the words has to be made in both.
 */
#include "engine/method_parameter_file.h"

#include "engine/file_messages.h"
#include "platform/os/binary_file.h"

namespace engine {
namespace {

constexpr std::size_t kFileSize = 8;
constexpr std::size_t kClassOffset = 6;

}  // namespace

void WriteMethodParameterFile(EngineCall& run) {
    const std::string path = run.Path(kMethodParameterFileName);
    os::BinaryFile file = os::BinaryFile::Create(path);
    if (!file.IsOpen()) return run.StopWithFileMessage(kOpenFailedMessage, path);
    std::array<std::uint8_t, kFileSize> bytes{};
    const MethodParameters parameters = run.ShownParameters();
    const PermutationCounts& counts = parameters.permutationCounts;
    std::size_t offset = 0;
    for (std::int16_t count : {counts.homeWins, counts.draws, counts.awayWins}) {
        // A count of -1 is stored as 0xFFFF, and the reader's cast back to a signed word restores
        // -1.
        os::WriteU16(bytes, offset, static_cast<std::uint16_t>(count));
        offset += 2;
    }
    os::WriteU16(bytes, kClassOffset, static_cast<std::uint16_t>(parameters.basicTipClass));
    if (!file.Write(bytes) || !file.Close()) run.StopWithFileMessage(kWriteFailedMessage, path);
}

void ReadMethodParameterFile(EngineCall& run) {
    os::BinaryFile file = os::BinaryFile::OpenForReading(run.Path(kMethodParameterFileName));
    std::array<std::uint8_t, kFileSize> bytes{};
    // Returning here leaves keptParameters untouched, so no half-read record reaches the call.
    if (!file.IsOpen() || !file.Read(bytes)) return;
    auto word = [&](std::size_t offset) {
        return static_cast<std::int16_t>(os::ReadU16(bytes, offset));
    };
    run.keptParameters = MethodParameters{{word(0), word(2), word(4)}, word(kClassOffset)};
}

}  // namespace engine
