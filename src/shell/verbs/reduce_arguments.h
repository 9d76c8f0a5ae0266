#pragma once
// The arguments of reduce, read as "EINGABEN" and the method dialogs read their fields. A
// refusal is what the usage error says: the argument and the rule that it breaks.
#include <optional>
#include <string>
#include <variant>

#include "engine/system/reduction_method.h"
#include "program/state/edited_system.h"
#include "shell/verbs/verb.h"

namespace shell {

// The method of --method, otherwise the stored one, checked against the options that
// belong to a method: --perm always and only with the permutation, --klasse only with the
// basic tip.
std::variant<engine::ReductionMethod, std::string> ReadReductionMethod(
    const VerbArguments& arguments, engine::ReductionMethod stored);

// The draw character of --draw and the matches taken into the system as "EINGABEN" takes
// them; a match that its field would not take (a character it refuses, more than it holds,
// no outcome) refuses the call.
std::optional<std::string> TakeMatches(program::EditedSystem& system,
                                       const VerbArguments& arguments);

// The permutation counts or the basic-tip class of the system's method, checked as their
// dialogs check them against the system's multi-way matches.
std::optional<std::string> TakeMethodParameters(program::EditedSystem& system,
                                                const VerbArguments& arguments);

}  // namespace shell
