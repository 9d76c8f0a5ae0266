/*
 * Loads the system record of a call, from the request's pending new record if there is one, and
 * keeps both the raw bytes and the decoded form.
 */
#include "engine/read_system_record_file.h"

#include "engine/file_messages.h"
#include "platform/os/binary_file.h"

namespace engine {

void ReadSystemRecordFile(EngineCall& run) {
    const os::FileReplacement* newRecord = run.Request().newSystemRecord;
    // Messages name the file the user knows, not the temporary one.
    const std::string path = run.Path(kSystemRecordFileName);
    os::BinaryFile file =
        os::BinaryFile::OpenForReading(newRecord ? newRecord->TemporaryPath() : path);
    if (!file.IsOpen()) return run.StopWithFileMessage(kSystemRecordOpenFailedMessage, path);
    // Decoding waits for a complete read, so a failure here leaves run.record untouched.
    if (!file.Read(run.recordBytes)) return run.StopWithFileMessage(kReadFailedMessage, path);
    run.record = DecodeSystemRecord(run.recordBytes);
}

}  // namespace engine
