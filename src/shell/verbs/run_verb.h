#pragma once
// A verb run on a program's state once its settings are loaded: the start-up's checks of
// the result files come when the verb has judged its input. The verbs print the report
// from its file; the report lines a reduction loads are released at the end.
#include <cstdio>

#include "program/state/program_state.h"
#include "shell/verbs/verb.h"

namespace shell {

int RunVerb(const Verb& verb, const VerbArguments& arguments, program::ProgramState& state,
            std::FILE* out, std::FILE* errors);

}  // namespace shell
