#pragma once
// The functions of the verbs; each returns the exit status.
#include "shell/verbs/verb.h"

namespace shell {

// reduce [--method M] [--perm H,U,A] [--klasse K] [--draw 0|X] [--rows] MATCH...
int ReduceVerb(VerbRun& run);
// show [--rows]: the last report, or the kept rows.
int ShowVerb(VerbRun& run);
// print [--output FILE]
int PrintVerb(VerbRun& run);
// evaluate [--quoten Q1/Q2/Q3/Q4] ROW
int EvaluateVerb(VerbRun& run);
// improve [--zeit SEKUNDEN] [--rows]: the last result made smaller.
int ImproveVerb(VerbRun& run);
// guarantee: the guarantee table of the last result.
int GuaranteeVerb(VerbRun& run);
// compare [--perm H,U,A] [--draw 0|X] MATCH...: the methods' rows and guarantees on the system
// typed.
int CompareVerb(VerbRun& run);
// export [--format text|csv] [--output FILE]: the kept rows for the slip.
int ExportVerb(VerbRun& run);

}  // namespace shell
