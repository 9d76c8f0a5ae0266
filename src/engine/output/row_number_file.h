#pragma once
// VELTS.TRD: a reduced system as 16-bit little-endian words, the count first, then the row
// numbers in list order. Words after the announced rows are ignored.
#include "engine/call/engine_call.h"
#include "platform/os/file_replacement.h"

namespace engine {

// Writes the count and rows of run.rowList aside, for `pending` to put in place; a failure
// stops the call.
void WriteRowNumberFile(EngineCall& run, os::FileReplacement& pending);
// Replaces run.rowList with the file's rows; a failure stops the call.
void ReadRowNumberFile(EngineCall& run);

}  // namespace engine
