// print: the last result printed as the print command prints it, on the default CUPS
// destination, into a file or on standard output ("-").
#include <optional>

#include "engine/output/print_reduced_system.h"
#include "platform/os/cp437.h"
#include "platform/os/file_printer.h"
#include "platform/os/file_replacement.h"
#include "program/state/program_file_guard.h"
#include "results/print_system.h"
#include "shell/command_line.h"
#include "shell/verbs/console_frame.h"
#include "shell/verbs/verbs.h"

namespace shell {
namespace {

constexpr std::string_view kStandardOutputName = "-";

}  // namespace

int PrintVerb(VerbRun& run) {
    ConsoleFrame frame(run.state, run.errors);
    std::optional<os::FilePrinter> file;
    const std::string* output = run.arguments.Value("output");
    if (output && *output == kStandardOutputName) {
        frame.PrintTo(file.emplace(run.out));
    } else if (output) {
        if (program::IsProgramFile(run.state, *output))
            return RefuseVerbArguments(run.errors, "print",
                                       "--output " + *output + " ist eine Datei des Programms");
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
