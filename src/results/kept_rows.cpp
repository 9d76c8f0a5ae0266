#include "results/kept_rows.h"

#include "engine/system/full_system.h"
#include "platform/os/binary_file.h"
#include "platform/os/cp437.h"

namespace results {
namespace {

bool Refuse(program::CommandFrame& frame, const std::string& text, const std::string& path) {
    frame.ReportError(text, cp437::FromUtf8(path));
    return false;
}

}  // namespace

bool ForEachKeptRow(const program::ProgramState& state, program::CommandFrame& frame,
                    const std::function<void(const engine::TipRow& row)>& take) {
    engine::SystemRecordBytes record{};
    if (!os::ReadFileHead(state.paths.systemRecord, record))
        return Refuse(frame, program::ReadFailedText(state.paths.systemRecord),
                      state.paths.systemRecord);
    const engine::FullSystem full = engine::BuildFullSystem(engine::DecodeSystemRecord(record));
    const std::string& path = state.paths.rowNumbers;
    os::BinaryFile rows = os::BinaryFile::OpenForReading(path);
    if (!rows.IsOpen()) return Refuse(frame, program::OpenFailedText(path), path);
    std::uint16_t count = 0;
    if (!rows.ReadU16(count)) return Refuse(frame, program::ReadFailedText(path), path);
    for (std::uint16_t i = 0; i < count; ++i) {
        std::uint16_t row = 0;
        if (!rows.ReadU16(row) || row == 0 || row > full.fullSize)
            return Refuse(frame, program::ReadFailedText(path), path);
        take(engine::RowToTipRow(full, row));
    }
    return true;
}

}  // namespace results
