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
    for (std::size_t i = 0; i < run.permutationCounts.size(); ++i)
        os::WriteU16(bytes, 2 * i, static_cast<std::uint16_t>(run.permutationCounts[i]));
    os::WriteU16(bytes, kClassOffset, static_cast<std::uint16_t>(run.basicTipClass));
    if (!file.Write(bytes) || !file.Close()) run.StopWithFileMessage(kWriteFailedMessage, path);
}

void ReadMethodParameterFile(EngineCall& run) {
    os::BinaryFile file = os::BinaryFile::OpenForReading(run.Path(kMethodParameterFileName));
    std::array<std::uint8_t, kFileSize> bytes{};
    if (!file.IsOpen() || !file.Read(bytes)) return;
    for (std::size_t i = 0; i < run.permutationCounts.size(); ++i)
        run.permutationCounts[i] = static_cast<std::int16_t>(os::ReadU16(bytes, 2 * i));
    run.basicTipClass = static_cast<std::int16_t>(os::ReadU16(bytes, kClassOffset));
}

}  // namespace engine
