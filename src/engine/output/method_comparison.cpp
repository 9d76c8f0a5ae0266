#include "engine/output/method_comparison.h"

#include "engine/output/guarantee_table.h"
#include "engine/reduction/reductions.h"
#include "engine/system/expand_system.h"

namespace engine {
namespace {

constexpr std::string_view kMaximumTooSlow = "Suche nicht in 1 Sekunde beendet";

// The request of one method's own call: its parameters, and the time limit of the maximum
// method; no display of the search, the comparison shows its own window.
EngineRequest OwnRequest(const EngineRequest& comparison, const ComparedMethod& method) {
    EngineRequest request;
    request.memoryView = comparison.memoryView;
    if (method.method == ReductionMethod::kPermutation)
        request.permutationCounts = method.parameters.permutationCounts;
    if (method.method == ReductionMethod::kBasicTip)
        request.basicTipClass = method.parameters.basicTipClass;
    if (method.method == ReductionMethod::kMinus1Maximum)
        request.timeLimit = kMaximumComparisonTime;
    return request;
}

// The method's outcome; false when the user ended the comparison.
bool TryMethod(EngineCall& run, const FullSystem& full, ComparedMethod& method) {
    const EngineRequest request = OwnRequest(run.Request(), method);
    EngineCall call(request, run.Services(), /*inner=*/true);
    const RowNumberList rows = ReduceBy(call, method.method, full);
    GuaranteeTable table;
    if (!call.Stopped()) table = ComputeGuaranteeTable(call, full, rows.Used());
    if (call.Stopped()) {
        const EngineOutcome& outcome = call.Outcome();
        method.reason = outcome.kind == OutcomeKind::kTimeLimit ? kMaximumTooSlow : outcome.message;
        return outcome.kind != OutcomeKind::kUserAbort;
    }
    method.rows = rows.count;
    method.guaranteedClass = table.guaranteedClass;
    return true;
}

}  // namespace

void CompareMethods(EngineCall& run, MethodComparison& comparison) {
    const FullSystem full = ExpandSystem(run, comparison.system);
    if (run.Stopped()) return;
    for (ComparedMethod& method : comparison.methods) {
        run.RefreshMemoryView();
        if (!TryMethod(run, full, method))
            return run.StopWithMessage(kUserAbortMessage, OutcomeKind::kUserAbort);
    }
    run.Succeed(kSuccessMessage);
}

}  // namespace engine
