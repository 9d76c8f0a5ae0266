#pragma once
// VELTS.TRP: the method parameters of the last reduction (the permutation counts and the
// basic-tip class), kept beside its rows so that a printout after a restart shows the
// parameters the rows were chosen by, and the seal of the result (result_seal.h). Signed
// 16-bit little-endian words: home wins, draws, away wins (-1 for any number) and the
// basic-tip class; then the 44 bytes of the system record and the fingerprints of the rows
// and of the report, 64 bits each, little-endian; then a word, 1 where the rows are an
// improved covering. A missing or short file (left by an older version) leaves the
// parameters of a fresh call, and no seal, or rows not improved.
#include <optional>

#include "engine/call/engine_call.h"
#include "engine/output/result_seal.h"
#include "platform/os/file_replacement.h"

namespace engine {

// Writes the parameters and the seal aside, for `pending` to put in place; a failure stops
// the call.
void WriteMethodParameterFile(EngineCall& run, const MethodParameters& parameters,
                              const ResultSeal& seal, os::FileReplacement& pending);
// The parameters kept beside the rows, when the file holds them.
std::optional<MethodParameters> ReadMethodParameterFile(const os::ProgramFiles& files);
// The seal of the last result, when the file holds one.
std::optional<ResultSeal> ReadResultSeal(const os::ProgramFiles& files);

}  // namespace engine
