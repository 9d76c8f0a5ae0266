#pragma once
// The last step of every reduction: the report, the rows and the seal are written aside,
// then put in place together with the new system record, the seal last (first where the
// folder holds no seal to break), and the call ends with the success message: the row
// count right-aligned in six characters and "Kürzung fehlerfrei durchgeführt.". A failure
// on the way ends it with a failure message and leaves the previous result as it was, or
// (when a rename fails half way) broken against its seal, never mixed.
#include "engine/call/engine_call.h"
#include "engine/output/reduced_system.h"

namespace engine {

void SaveReductionResult(EngineCall& run, const ReducedSystem& reduced);

}  // namespace engine
