// reduce: the system typed as in "EINGABEN", the method and its parameters as their dialogs
// take them, and the run as the screens make it, with autosave saving the accepted input
// before the method is set, as it does there.
#include <array>
#include <optional>

#include "engine/call/engine_call.h"
#include "engine/system/method_facts.h"
#include "input/match_input.h"
#include "input/method_parameters.h"
#include "input/permutation_input.h"
#include "input/run_reduction.h"
#include "input/settings_file.h"
#include "input/whole_number.h"
#include "shell/command_line.h"
#include "shell/verbs/console_frame.h"
#include "shell/verbs/result_output.h"
#include "shell/verbs/verbs.h"

namespace shell {
namespace {

// The widest a field of "EINGABEN" and of the permutation picture takes.
constexpr std::size_t kMatchFieldLength = 3;
constexpr std::size_t kPermutationFieldLength = 2;

int Refused(program::CommandFrame& frame, std::string_view text) {
    frame.ReportError(text);
    return kRefusedStatus;
}

int UsageError(VerbRun& run, const std::string& what) {
    std::fputs(UsageRefusal("reduce: " + what).text.c_str(), run.errors);
    return kUsageErrorStatus;
}

// "H,U,A" as the three fields of the permutation picture; nothing unless three parts.
std::optional<input::PermutationTexts> PermutationFields(std::string_view text) {
    input::PermutationTexts fields;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (i == 2)) return std::nullopt;
        fields[i] = std::string(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return fields;
}

// The matches and the draw character of the command line in the system, as the options and
// "EINGABEN" take them; false when a match does not validate.
bool TakeMatches(program::EditedSystem& system, const VerbArguments& arguments) {
    system.matchCount = static_cast<std::uint16_t>(arguments.words.size());
    if (const std::string* draw = arguments.Value("draw"))
        system.ChangeDrawCharacter(*draw == "0" ? '0' : 'X');
    input::MatchInputTexts texts;
    for (std::size_t m = 0; m < arguments.words.size(); ++m) {
        if (arguments.words[m].size() > kMatchFieldLength) return false;
        texts[m] = arguments.words[m];
    }
    if (!input::ValidateMatchInput(system, texts)) return false;
    system.DeriveMultiWayData();
    return true;
}

// The permutation counts or the basic-tip class of the method, checked as their dialogs
// check them; false when they do not validate.
bool TakeMethodParameters(program::EditedSystem& system, const VerbArguments& arguments) {
    if (system.method == engine::ReductionMethod::kPermutation) {
        const std::string* perm = arguments.Value("perm");
        std::optional<input::PermutationTexts> fields =
            perm ? PermutationFields(*perm) : input::PermutationTexts{};
        if (!fields) return false;
        for (const std::string& field : *fields)
            if (field.size() > kPermutationFieldLength) return false;
        return input::ValidatePermutationInput(system, *fields);
    }
    if (system.method == engine::ReductionMethod::kBasicTip) {
        input::ClampBasicTipClass(system);
        const std::string* chosen = arguments.Value("klasse");
        if (!chosen) return true;
        std::optional<std::int32_t> basicTipClass = input::ReadWholeNumber(*chosen);
        if (!basicTipClass || *basicTipClass < 1 ||
            *basicTipClass > input::OfferedBasicTipClasses(system))
            return false;
        system.basicTipClass = static_cast<std::int16_t>(*basicTipClass);
    }
    return true;
}

}  // namespace

int ReduceVerb(VerbRun& run) {
    const VerbArguments& arguments = run.arguments;
    program::ProgramState& state = run.state;
    ConsoleFrame frame(state, run.errors);

    std::optional<engine::ReductionMethod> method;
    if (const std::string* name = arguments.Value("method")) {
        for (const engine::MethodFacts& known : engine::kMethodFacts)
            if (known.commandLineName == *name) method = known.method;
        if (!method) return UsageError(run, "unbekanntes Verfahren " + *name);
    }
    if (const std::string* draw = arguments.Value("draw"))
        if (*draw != "0" && *draw != "X" && *draw != "x")
            return UsageError(run, "--draw braucht 0 oder X");

    if (!TakeMatches(state.system, arguments)) return Refused(frame, program::kInputErrorText);
    if (std::optional<std::string_view> refusal = input::SystemRefusal(state))
        return Refused(frame, *refusal);
    program::EditedSystem chosen = state.system;
    chosen.method = method.value_or(chosen.method);
    if (std::optional<std::string_view> refusal = input::MethodRefusal(chosen))
        return Refused(frame, *refusal);
    if (!TakeMethodParameters(chosen, arguments)) return Refused(frame, program::kInputErrorText);

    run.takeOverResults();
    if (state.autosaveOption == program::kAutosaveOn)
        input::ProcessSettings(state, "speichern", "nein", nullptr);
    state.system = chosen;
    std::string verdict;
    input::RunChosenReduction(state, frame, input::MethodRequest(state.system),
                              [&verdict](std::string shown) { verdict = std::move(shown); });
    if (!state.lastResult.valid) {
        frame.ReportError(verdict);
        return verdict == engine::kUserAbortMessage ? kInterruptedStatus : kRefusedStatus;
    }
    const bool written = arguments.Has("rows") ? WriteKeptRows(state, frame, run.out)
                                               : WriteReport(state, frame, run.out);
    return written ? 0 : kRefusedStatus;
}

}  // namespace shell
