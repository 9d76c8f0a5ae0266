#pragma once
// A verb of the command line: one of the program's tasks run without the screens, on the
// same files and by the same steps. A verb is one entry of the verb table (its name, its
// options, how many words it takes) and one function.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "program/commands/command_frame.h"
#include "program/state/program_state.h"

namespace shell {

// A verb's options by name without the dashes ("" for a flag), and its other words.
struct VerbArguments {
    std::map<std::string, std::string, std::less<>> options;
    std::vector<std::string> words;

    bool Has(std::string_view option) const { return options.contains(option); }
    // The option's value; null when it was not given.
    const std::string* Value(std::string_view option) const {
        const auto found = options.find(option);
        return found == options.end() ? nullptr : &found->second;
    }
};

// The exit statuses of a verb besides 0 and the usage error's.
inline constexpr int kRefusedStatus = 1;        // refused input or a failed task
inline constexpr int kInterruptedStatus = 130;  // stopped by Ctrl-C

// The status of an engine call that did not do what was asked.
inline int FailureStatus(const engine::EngineOutcome& outcome) {
    return outcome.kind == engine::OutcomeKind::kUserAbort ? kInterruptedStatus : kRefusedStatus;
}

// What a verb works with. Its texts go to `out` in UTF-8, its refusals and failures to
// `errors`.
struct VerbRun {
    program::ProgramState& state;
    const VerbArguments& arguments;
    std::FILE* out;
    std::FILE* errors;
    // The start-up's checks of the result files and the last result taken over. Each verb calls it
    // once its input is judged, so that bad input changes no file.
    std::function<void()> takeOverResults;
};

// The results taken over, then true when the last one is valid; otherwise the command's
// refusal is reported.
inline bool TakeOverValidResult(VerbRun& run, program::CommandFrame& frame,
                                std::string_view refusal) {
    run.takeOverResults();
    if (run.state.lastResult.valid) return true;
    frame.ReportError(refusal);
    return false;
}

struct Verb {
    std::string_view name;
    std::vector<std::string_view> valueOptions{};  // --name VALUE or --name=VALUE
    std::vector<std::string_view> flags{};         // --name
    std::size_t fewestWords = 0;
    std::size_t mostWords = 0;
    int (*run)(VerbRun& run) = nullptr;
};

}  // namespace shell
