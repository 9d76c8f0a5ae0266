#pragma once
// VELTS.TRP: the method parameters of the last reduction (the permutation counts and the
// basic-tip class), kept beside its rows so that a printout after a restart shows the
// parameters the rows were chosen by. Four signed 16-bit little-endian words: home wins,
// draws, away wins (-1 for any number) and the basic-tip class. Written with every
// reduction; a missing or short file (left by an older version) leaves the parameters of
// a fresh call.
#include "engine/engine_call.h"

namespace engine {

// Replaces the file with the call's parameters; a failure stops the call.
void WriteMethodParameterFile(EngineCall& run);
// Sets the call's parameters from the file, when it holds them.
void ReadMethodParameterFile(EngineCall& run);

}  // namespace engine
