/*
 * Reads one system record from its file and decodes it into the run.
 */
#include "engine/read_specification.h"

#include "engine/file_messages.h"
#include "platform/os/binary_file.h"
#include "platform/os/cp437.h"

namespace engine {

void ReadSpecification(EngineRun& run) {
    const std::string path = run.path(kSystemRecordFileName);
    os::BinaryFile file = os::BinaryFile::OpenForReading(path);
    if (!file.isOpen()) return run.StopWithFileMessage("Fehler beim Öffnen von "_cp437, path);
    SystemRecordBytes bytes{};
    if (!file.read(bytes)) return run.StopWithFileMessage(kReadFailedMessage, path);
    // Reached only with a complete record; after a failure run.record keeps what it held before.
    run.record = DecodeSystemRecord(bytes);
}

}  // namespace engine
