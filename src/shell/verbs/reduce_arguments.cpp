#include "shell/verbs/reduce_arguments.h"

#include <algorithm>
#include "engine/system/method_facts.h"
#include "input/match_input.h"
#include "input/method_parameters.h"
#include "input/permutation_input.h"
#include "input/whole_number.h"

namespace shell {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "H,U,A" as the three fields of the permutation picture; nothing unless three parts that
// the fields hold.
std::optional<input::PermutationTexts> PermutationFields(std::string_view text) {
    input::PermutationTexts fields;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (i == 2)) return std::nullopt;
        fields[i] = std::string(text.substr(0, comma));
        if (fields[i].size() > input::kPermutationFieldLength) return std::nullopt;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return fields;
}

// The rule of the permutation picture with the system's numbers: how many multi-way
// matches there are and how many of them offer each outcome.
std::string PermutationRule(const program::EditedSystem& system, std::string_view perm) {
    const auto& most = system.multiWayOutcomeCounts;
    return "--perm " + std::string(perm) + ": drei Zahlen H,U,A bis " + std::to_string(most[0]) +
           "," + std::to_string(most[1]) + "," + std::to_string(most[2]) +
           ", zusammen die Zahl der Mehrwege (" + std::to_string(system.multiWayCount) +
           "); ein leerer Teil: beliebig, nicht alle leer";
}

// "nur die Klasse 1", "die Klassen 1 und 2", "die Klassen 1, 2 und 3" ...
std::string OfferedClassesText(int classes) {
    if (classes == 1) return "nur die Klasse 1";
    std::string list = "die Klassen 1";
    for (int c = 2; c < classes; ++c) list += ", " + std::to_string(c);
    return list + " und " + std::to_string(classes);
}

}  // namespace

std::variant<engine::ReductionMethod, std::string> ReadReductionMethod(
    const VerbArguments& arguments, engine::ReductionMethod stored) {
    engine::ReductionMethod method = stored;
    if (const std::string* name = arguments.Value("method")) {
        const auto known = std::ranges::find_if(engine::kMethodFacts, [name](const auto& facts) {
            return facts.commandLineName == *name;
        });
        if (known == engine::kMethodFacts.end()) return "unbekanntes Verfahren " + *name;
        method = known->method;
    }
    const bool permutation = method == engine::ReductionMethod::kPermutation;
    if (permutation && !arguments.Has("perm"))
        return std::string("das Verfahren permutation braucht --perm H,U,A");
    if (!permutation && arguments.Has("perm"))
        return std::string("--perm gilt nur für das Verfahren permutation");
    if (method != engine::ReductionMethod::kBasicTip && arguments.Has("klasse"))
        return std::string("--klasse gilt nur für das Verfahren grundtip");
    return method;
}

std::optional<std::string> TakeMatches(program::EditedSystem& system,
                                       const VerbArguments& arguments) {
    const std::string* draw = arguments.Value("draw");
    if (draw && *draw != "0" && *draw != "X" && *draw != "x") return "--draw braucht 0 oder X";
    for (const std::string& match : arguments.words)
        if (!input::IsTypedMatch(match))
            return Quoted(match) + ": ein SPIEL hat ein bis drei Zeichen aus 1, 0, x, X, 2";
    system.matchCount = static_cast<std::uint16_t>(arguments.words.size());
    if (draw) system.ChangeDrawCharacter(*draw == "0" ? '0' : 'X');
    input::MatchInputTexts texts;
    std::copy(arguments.words.begin(), arguments.words.end(), texts.begin());
    input::ValidateMatchInput(system, texts);  // valid: each text names an outcome
    system.DeriveMultiWayData();
    return std::nullopt;
}

std::optional<std::string> TakeMethodParameters(program::EditedSystem& system,
                                                const VerbArguments& arguments) {
    if (system.method == engine::ReductionMethod::kPermutation) {
        const std::string* perm = arguments.Value("perm");
        const std::string typed = perm ? *perm : std::string();
        std::optional<input::PermutationTexts> fields = PermutationFields(typed);
        if (!fields || !input::ValidatePermutationInput(system, *fields))
            return PermutationRule(system, typed);
    }
    if (system.method == engine::ReductionMethod::kBasicTip) {
        input::ClampBasicTipClass(system);
        const std::string* chosen = arguments.Value("klasse");
        if (!chosen) return std::nullopt;
        const int offered = input::OfferedBasicTipClasses(system);
        const std::optional<std::int32_t> basicTipClass = input::ReadWholeNumber(*chosen);
        if (!basicTipClass || *basicTipClass < 1 || *basicTipClass > offered)
            return "--klasse " + *chosen + ": bei " + std::to_string(system.multiWayCount) +
                   " Mehrwegen gibt es " + OfferedClassesText(offered);
        system.basicTipClass = static_cast<std::int16_t>(*basicTipClass);
    }
    return std::nullopt;
}

}  // namespace shell
