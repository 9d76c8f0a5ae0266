#include "input/system_record_file.h"

#include "platform/os/binary_file.h"

namespace input {

engine::SystemRecord SystemRecordOf(const program::EditedSystem& system) {
    engine::SystemRecord record;
    record.matchCount = system.matchCount;
    record.drawCharacter = system.drawCharacter;
    record.method = system.method;
    record.grid = system.coverage;
    return record;
}

os::FileReplacement WriteSystemRecordFile(const program::EditedSystem& system,
                                          engine::SystemRecordBytes& bytes,
                                          const std::string& path) {
    engine::EncodeSystemRecord(SystemRecordOf(system), bytes);

    return os::WriteFileAsideOrEnd(path, bytes);
}

}  // namespace input
