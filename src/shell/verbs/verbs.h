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
// guarantee: the guarantee table of the last result.
int GuaranteeVerb(VerbRun& run);

}  // namespace shell
