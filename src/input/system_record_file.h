#pragma once
// VELTS.TRS: the system handed to the engine, one 44-byte record.
#include <string>

#include "platform/os/file_replacement.h"

#include "engine/system/system_record.h"
#include "program/state/edited_system.h"

namespace input {

// The record of the system as the engine reads it.
engine::SystemRecord SystemRecordOf(const program::EditedSystem& system);

// Fills the kept record from the system (the groups of the matches beyond its match count
// keep what an earlier system left there) and writes it aside as the new file, which the
// engine puts in place with the result of its reduction. A failure ends the program with
// the I/O error report.
os::FileReplacement WriteSystemRecordFile(const program::EditedSystem& system,
                                          engine::SystemRecordBytes& bytes,
                                          const std::string& path);

}  // namespace input
