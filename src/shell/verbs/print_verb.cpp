// print: the last result printed as the print command prints it, on the default CUPS
// destination or into a file.
#include <optional>

#include "platform/os/file_printer.h"
#include "results/print_system.h"
#include "shell/verbs/console_frame.h"
#include "shell/verbs/verbs.h"

namespace shell {

int PrintVerb(VerbRun& run) {
    ConsoleFrame frame(run.state, run.errors);
    std::optional<os::FilePrinter> file;
    if (const std::string* output = run.arguments.Value("output"))
        frame.PrintTo(file.emplace(*output));
    run.takeOverResults();
    bool printed = false;
    results::PrintLastResult(run.state, frame, [&](const std::string& verdict) {
        printed = verdict == engine::kPrintFinished;
        if (!printed) frame.ReportError(verdict);
    });
    return printed ? 0 : kRefusedStatus;
}

}  // namespace shell
