#include "engine/run_engine.h"

#include "engine/engine_call.h"
#include "engine/evaluate_winners.h"
#include "engine/expand_system.h"
#include "engine/print_reduced_system.h"
#include "engine/read_system_record_file.h"
#include "engine/reductions.h"
#include "engine/report_writer.h"
#include "engine/row_number_check.h"
#include "engine/row_number_file.h"
#include "platform/os/cp437.h"

namespace engine {
namespace {

constexpr std::string_view kPrintFinished =
    "Die Ergebnisübertragung zum Drucker ist beendet."_cp437;

// A computation that took longer than this, in packed date-time units, ends with a bell.
constexpr std::int32_t kBellAfterUnits = 15;

std::uint32_t PackedNow(EngineCall& run) {
    return os::PackDateTime(run.Services().clock.Now());
}

void Reduce(EngineCall& run) {
    switch (run.record.methodCode) {
        case 5:
            SelectBasicTips(run);
            break;
        case 4:
            SelectPermutation(run);
            break;
        case 3:
            ReduceMinus2(run);
            break;
        case 2:
            ReduceMinus1(run, true);
            break;
        default:
            ReduceMinus1(run, false);
            break;
    }
}

void Compute(EngineCall& run, std::uint32_t start) {
    ReadSystemRecordFile(run);
    if (run.Stopped()) return;
    ExpandSystem(run);
    if (run.Stopped()) return;
    Reduce(run);
    if (run.Stopped()) return;
    // Compared as packed values, not seconds: a change of minute or hour counts extra.
    if (static_cast<std::int32_t>(PackedNow(run) - start) > kBellAfterUnits)
        run.Services().speaker.Bell();
    WriteReport(run);
}

// Print and winner calls: the reduced system of the last reduction, read back and checked,
// printed or evaluated against the winning row.
void UseReducedSystem(EngineCall& run) {
    ReadSystemRecordFile(run);
    if (run.Stopped()) return;
    ExpandSystem(run);
    if (run.Stopped()) return;
    ReadRowNumberFile(run);
    if (run.Stopped()) return;
    RefuseStaleRowNumbers(run);
    if (run.Stopped()) return;
    if (run.Request().mode == "2") {
        PrintReducedSystem(run);
        if (!run.Stopped()) run.StopWithMessage(kPrintFinished);
    } else {
        EvaluateWinners(run, run.Request().param1);
        if (!run.Stopped()) run.StopWithMessage("OK");
    }
}

}  // namespace

void RunEngine(const EngineRequest& request, EngineServices& services) {
    EngineCall run(request, services);
    // Without a message file the caller could not tell the outcome: change nothing.
    if (!run.WriteAbortPlaceholder()) return;
    const std::uint32_t start = PackedNow(run);
    if (request.mode == "2" || request.mode == "3")
        UseReducedSystem(run);
    else
        Compute(run, start);
}

}  // namespace engine
