#pragma once
// VELTS.TRD: a reduced system as 16-bit little-endian words, the count first, then the row
// numbers in list order. Words after the announced rows are ignored.
#include "engine/engine_call.h"

namespace engine {

// Replaces the file with the count and rows of run.rowList; a failure stops the call.
void WriteRowNumberFile(EngineCall& run);
// Replaces run.rowList with the file's rows; a failure stops the call.
void ReadRowNumberFile(EngineCall& run);

}  // namespace engine
