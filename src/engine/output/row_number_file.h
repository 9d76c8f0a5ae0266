#pragma once
// VELTS.TRD: a reduced system as 16-bit little-endian words, the count first, then the row
// numbers in list order. Words after the announced rows are ignored.
#include "engine/call/engine_call.h"
#include "engine/system/row_number_list.h"
#include "platform/os/file_replacement.h"

namespace engine {

// Writes the count and rows of the list aside, for `pending` to put in place; a failure
// stops the call.
void WriteRowNumberFile(EngineCall& run, const RowNumberList& list, os::FileReplacement& pending);
// The file's rows, in the call's memory; a failure stops the call.
RowNumberList ReadRowNumberFile(EngineCall& run);

}  // namespace engine
