#include "engine/output/row_number_file.h"

#include <vector>

#include "engine/call/file_messages.h"
#include "platform/os/binary_file.h"

namespace engine {

void WriteRowNumberFile(EngineCall& run, const RowNumberList& list, os::FileReplacement& pending) {
    const std::string path = run.Path(kRowNumberFileName);
    os::BinaryFile file = os::BinaryFile::Create(path);
    if (!file.IsOpen()) return run.StopWithFileFailure(kOpenFailedMessage, file.Error(), path);

    std::span<const std::uint16_t> rows = list.Used();
    std::vector<std::uint8_t> words(2 * (rows.size() + 1));
    os::WriteU16(words, 0, list.count);
    for (std::size_t i = 0; i < rows.size(); ++i) os::WriteU16(words, 2 * (i + 1), rows[i]);
    if (!file.Write(words) || !file.CloseAside(pending))
        run.StopWithFileFailure(kWriteFailedMessage, file.Error(), path);
}

RowNumberList ReadRowNumberFile(EngineCall& run) {
    const std::string path = run.Path(kRowNumberFileName);
    const auto fail = [&](std::string_view message) {
        run.StopWithFileMessage(message, path);
        return RowNumberList{};
    };
    os::BinaryFile file = os::BinaryFile::OpenForReading(path);
    if (!file.IsOpen()) return fail(kOpenFailedMessage);

    std::uint16_t count = 0;
    if (!file.ReadU16(count)) return fail(kReadFailedMessage);
    std::span<std::uint16_t> rows = run.AllocateChecked<std::uint16_t>(count);
    if (run.Stopped()) return {};
    // All rows in one read into the list itself, then turned from little-endian in place.
    std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(rows.data()), rows.size_bytes());
    // A file with fewer rows than its count announces fails here.
    if (!file.Read(bytes)) return fail(kReadFailedMessage);
    // Working in place is possible because each word is decoded from the same two bytes it is
    // stored to, so no later word is overwritten early.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = os::ReadU16(bytes, 2 * i);
    return {count, rows};
}

}  // namespace engine
