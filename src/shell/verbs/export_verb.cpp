// export: the rows of the last result for the slip, as text or CSV, into a file or on
// standard output; refused as the export command refuses it.
#include <optional>
#include <string>

#include "results/row_export.h"
#include "shell/command_line.h"
#include "shell/verbs/console_frame.h"
#include "shell/verbs/verbs.h"

namespace shell {

int ExportVerb(VerbRun& run) {
    results::ExportFormat format = results::ExportFormat::kText;
    if (const std::string* name = run.arguments.Value("format")) {
        if (*name == "csv")
            format = results::ExportFormat::kCsv;
        else if (*name != "text")
            return RefuseVerbArguments(run.errors, "export",
                                       "--format " + *name + ": text oder csv");
    }
    ConsoleFrame frame(run.state, run.errors);
    if (!TakeOverValidResult(run, frame, results::kNoExportText)) return kRefusedStatus;
    if (const std::string* output = run.arguments.Value("output"))
        return results::ExportRows(run.state, frame, format, *output) ? 0 : kRefusedStatus;
    const std::optional<std::string> text = results::ExportedRows(run.state, frame, format);
    if (!text) return kRefusedStatus;
    std::fputs(text->c_str(), run.out);
    return 0;
}

}  // namespace shell
