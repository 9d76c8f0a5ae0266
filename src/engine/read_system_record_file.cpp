#include "engine/read_system_record_file.h"

#include "engine/file_messages.h"
#include "platform/os/binary_file.h"

namespace engine {

void ReadSystemRecordFile(EngineCall& run) {
    const std::string path = run.Path(kSystemRecordFileName);
    os::BinaryFile file = os::BinaryFile::OpenForReading(path);
    if (!file.IsOpen()) return run.StopWithFileMessage(kSystemRecordOpenFailedMessage, path);
    SystemRecordBytes bytes{};
    if (!file.Read(bytes)) return run.StopWithFileMessage(kReadFailedMessage, path);
    run.record = DecodeSystemRecord(bytes);
}

}  // namespace engine
