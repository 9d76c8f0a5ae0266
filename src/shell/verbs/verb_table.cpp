#include "shell/verbs/verb_table.h"

#include "engine/system/system_record.h"
#include "shell/verbs/verbs.h"

namespace shell {
namespace {

const std::vector<Verb>& Verbs() {
    static const std::vector<Verb> verbs = {
        {"reduce",
         {"method", "perm", "klasse", "draw"},
         {"rows"},
         1,
         engine::kMaxMatches,
         ReduceVerb},
        {"show", {}, {"rows"}, 0, 0, ShowVerb},
        {"print", {"output"}, {}, 0, 0, PrintVerb},
        {"evaluate", {"quoten"}, {}, 1, 1, EvaluateVerb},
        {"guarantee", {}, {}, 0, 0, GuaranteeVerb},
        {"improve", {"zeit"}, {"rows"}, 0, 0, ImproveVerb},
        {"compare", {"perm", "draw"}, {}, 1, engine::kMaxMatches, CompareVerb},
        {"export", {"format", "output"}, {}, 0, 0, ExportVerb},
    };
    return verbs;
}

}  // namespace

const Verb* FindVerb(std::string_view name) {
    for (const Verb& verb : Verbs())
        if (verb.name == name) return &verb;
    return nullptr;
}

}  // namespace shell
