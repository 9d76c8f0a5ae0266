#include "input/system_record_file.h"

#include "platform/os/binary_file.h"
#include "platform/os/io_error.h"

namespace input {

void WriteSystemRecordFile(const program::EditedSystem& system, engine::SystemRecordBytes& bytes,
                           const std::string& path) {
    engine::SystemRecord record;
    record.matchCount = system.matchCount;
    record.drawCharacter = system.drawCharacter;
    record.method = system.method;
    record.grid = system.coverage;
    engine::EncodeSystemRecord(record, bytes);

    os::BinaryFile file = os::BinaryFile::Create(path);
    if (!file.IsOpen()) os::ReportFatalIoError(file.Error(), os::IoOperation::Create);
    if (!file.Write(bytes)) os::ReportFatalIoError(file.Error(), os::IoOperation::Write);
    if (!file.Close()) os::ReportFatalIoError(file.Error(), os::IoOperation::Close);
}

}  // namespace input
