// show: the report of the last result, or its kept rows, refused as the tip-row display
// refuses it.
#include "results/tip_rows.h"
#include "shell/verbs/console_frame.h"
#include "shell/verbs/result_output.h"
#include "shell/verbs/verbs.h"

namespace shell {

int ShowVerb(VerbRun& run) {
    ConsoleFrame frame(run.state, run.errors);
    if (!TakeOverValidResult(run, frame, results::kNoTipRowsText)) return kRefusedStatus;
    const bool written = run.arguments.Has("rows") ? WriteKeptRows(run.state, frame, run.out)
                                                   : WriteReport(run.state, frame, run.out);
    return written ? 0 : kRefusedStatus;
}

}  // namespace shell
