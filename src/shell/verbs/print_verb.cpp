// print: the last result printed as the print command prints it, on the default CUPS
// destination, into a file or on standard output ("-").
#include <optional>

#include "engine/call/program_file_names.h"
#include "engine/output/print_reduced_system.h"
#include "platform/os/cp437.h"
#include "platform/os/file_printer.h"
#include "platform/os/file_replacement.h"
#include "platform/os/same_file.h"
#include "results/print_system.h"
#include "shell/command_line.h"
#include "shell/verbs/console_frame.h"
#include "shell/verbs/verbs.h"

namespace shell {
namespace {

constexpr std::string_view kStandardOutputName = "-";

// Whether the path reaches a file of the program or the temporary file of one: a printout
// there would destroy the result it prints, or be removed at the next start.
bool ReachesProgramFile(const program::ProgramState& state, const std::string& path) {
    const std::filesystem::path reached = os::ReachedPath(path);
    if (os::ReachSameFile(path, state.paths.help)) return true;
    for (std::string_view name : engine::kWrittenFileNames) {
        const std::string file = state.files.MakeProgramPath(name);
        const std::filesystem::path own = os::ReachedPath(file);
        const std::string temporary = own.filename().string() + std::string(os::kReplacementSuffix);
        if (os::ReachSameFile(path, file) || (reached.parent_path() == own.parent_path() &&
                                              reached.filename().string().starts_with(temporary)))
            return true;
    }
    return false;
}

}  // namespace

int PrintVerb(VerbRun& run) {
    ConsoleFrame frame(run.state, run.errors);
    std::optional<os::FilePrinter> file;
    const std::string* output = run.arguments.Value("output");
    if (output && *output == kStandardOutputName) {
        frame.PrintTo(file.emplace(run.out));
    } else if (output) {
        if (ReachesProgramFile(run.state, *output)) {
            const std::string what = "print: --output " + *output + " ist eine Datei des Programms";
            std::fputs(UsageRefusal(what).text.c_str(), run.errors);
            return kUsageErrorStatus;
        }
        frame.PrintTo(file.emplace(*output));
    }
    run.takeOverResults();
    bool printed = false;
    results::PrintLastResult(run.state, frame, [&](const engine::EngineOutcome& outcome) {
        printed = outcome.Succeeded();
        if (printed) return;
        if (outcome.kind == engine::OutcomeKind::kPrinterNotReady && file &&
            file->CreationError() != 0)
            return frame.ReportError("Datei " + cp437::FromUtf8(*output) +
                                     " kann nicht angelegt werden.");
        frame.ReportError(outcome.Text());
    });
    return printed ? 0 : kRefusedStatus;
}

}  // namespace shell
