#pragma once
// The verbs of the command line, by name.
#include <string>
#include <string_view>

#include "shell/verbs/verb.h"

namespace shell {

// The verb of that name; null for none.
const Verb* FindVerb(std::string_view name);
// Their names as a German list: "reduce, show, ... und export".
std::string VerbNames();

}  // namespace shell
