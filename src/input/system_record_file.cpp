/*
 * Copies the edited system into the engine's record layout and writes it aside, leaving it to the
 * holder of the returned replacement to put the file in place.
 */
#include "input/system_record_file.h"

#include "platform/os/binary_file.h"

namespace input {

os::FileReplacement WriteSystemRecordFile(const program::EditedSystem& system,
                                          engine::SystemRecordBytes& bytes,
                                          const std::string& path) {
    engine::SystemRecord record;
    record.matchCount = system.matchCount;
    record.drawCharacter = system.drawCharacter;
    record.method = system.method;
    record.grid = system.coverage;
    engine::EncodeSystemRecord(record, bytes);

    return os::WriteFileAsideOrEnd(path, bytes);
}

}  // namespace input
