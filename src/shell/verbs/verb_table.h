#pragma once
// The verbs of the command line: reduce, show, print and evaluate.
#include <string_view>

#include "shell/verbs/verb.h"

namespace shell {

// The verb of that name; null for none.
const Verb* FindVerb(std::string_view name);

}  // namespace shell
