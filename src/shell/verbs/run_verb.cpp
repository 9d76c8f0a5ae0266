/*
 * Bundles what a verb needs, runs it and passes on its exit status.
 */
#include "shell/verbs/run_verb.h"

#include "program/viewers/report_loader.h"
#include "shell/startup_files.h"

namespace shell {

int RunVerb(const Verb& verb, const VerbArguments& arguments, program::ProgramState& state,
            std::FILE* out, std::FILE* errors) {
    // The file checks are handed over as a function, so a verb that refuses its input before
    // calling it leaves the result files untouched.
    VerbRun run{state, arguments, out, errors, [&state] { PrepareResultFiles(state); }};
    const int status = verb.run(run);
    program::FreeReportLines(state);  // what a reduction loaded
    return status;
}

}  // namespace shell
