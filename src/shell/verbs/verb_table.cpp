#include "shell/verbs/verb_table.h"

#include "engine/system/system_record.h"
#include "shell/verbs/verbs.h"

namespace shell {
namespace {

const std::vector<Verb>& Verbs() {
    static const std::vector<Verb> verbs = {
        {.name = "reduce",
         .valueOptions = {"method", "perm", "klasse", "draw"},
         .flags = {"rows"},
         .fewestWords = 1,
         .mostWords = engine::kMaxMatches,
         .run = ReduceVerb},
        {.name = "show", .flags = {"rows"}, .run = ShowVerb},
        {.name = "print", .valueOptions = {"output"}, .run = PrintVerb},
        {.name = "evaluate",
         .valueOptions = {"quoten"},
         .fewestWords = 1,
         .mostWords = 1,
         .run = EvaluateVerb},
        {.name = "guarantee", .run = GuaranteeVerb},
        {.name = "improve", .valueOptions = {"zeit"}, .flags = {"rows"}, .run = ImproveVerb},
        {.name = "compare",
         .valueOptions = {"perm", "draw"},
         .fewestWords = 1,
         .mostWords = engine::kMaxMatches,
         .run = CompareVerb},
        {.name = "export", .valueOptions = {"format", "output"}, .run = ExportVerb},
    };
    return verbs;
}

}  // namespace

const Verb* FindVerb(std::string_view name) {
    for (const Verb& verb : Verbs())
        if (verb.name == name) return &verb;
    return nullptr;
}

std::string VerbNames() {
    const std::vector<Verb>& verbs = Verbs();
    std::string names(verbs.front().name);
    for (std::size_t i = 1; i < verbs.size(); ++i)
        names += std::string(i + 1 == verbs.size() ? " und " : ", ") + std::string(verbs[i].name);
    return names;
}

}  // namespace shell
