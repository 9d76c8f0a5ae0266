#include "engine/call/run_engine.h"

#include "engine/call/engine_call.h"
#include "engine/call/file_messages.h"
#include "engine/output/evaluate_winners.h"
#include "engine/output/print_reduced_system.h"
#include "engine/output/reduction_result.h"
#include "engine/output/result_seal.h"
#include "engine/output/row_number_file.h"
#include "engine/reduction/reductions.h"
#include "engine/reduction/selections.h"
#include "engine/system/expand_system.h"
#include "platform/os/binary_file.h"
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
    switch (run.record.method) {
        case ReductionMethod::kMinus1Fast:
            ReduceMinus1(run, false);
            break;
        case ReductionMethod::kMinus1Maximum:
            ReduceMinus1(run, true);
            break;
        case ReductionMethod::kMinus2:
            ReduceMinus2(run);
            break;
        case ReductionMethod::kPermutation:
            SelectPermutation(run);
            break;
        case ReductionMethod::kBasicTip:
            SelectBasicTips(run);
            break;
    }
}

// The system of the call, from VELTS.TRS, or for a reduction from the new record the caller
// wrote aside. A file that cannot be opened or is shorter than one record stops the call.
void ReadSystemRecordFile(EngineCall& run) {
    const os::FileReplacement* newRecord = run.Request().newSystemRecord;
    // Messages name the file the user knows, not the temporary one.
    const std::string path = run.Path(kSystemRecordFileName);
    os::BinaryFile file =
        os::BinaryFile::OpenForReading(newRecord ? newRecord->TemporaryPath() : path);
    if (!file.IsOpen()) return run.StopWithFileMessage(kSystemRecordOpenFailedMessage, path);
    if (!file.Read(run.recordBytes)) return run.StopWithFileMessage(kReadFailedMessage, path);
    run.record = DecodeSystemRecord(run.recordBytes);
}

// The first steps of every mode: the system of VELTS.TRS and its full system.
bool ReadSystem(EngineCall& run) {
    ReadSystemRecordFile(run);
    if (!run.Stopped()) ExpandSystem(run);
    return !run.Stopped();
}

void Compute(EngineCall& run, std::uint32_t start) {
    if (!ReadSystem(run)) return;
    Reduce(run);
    if (run.Stopped()) return;
    // Compared as packed values, not seconds: a change of minute or hour counts extra.
    if (static_cast<std::int32_t>(PackedNow(run) - start) > kBellAfterUnits)
        run.Services().speaker.Bell();
    SaveReductionResult(run);
}

// Print and winner calls: the reduced system of the last reduction, read back and checked,
// printed or evaluated against the winning row.
void UseReducedSystem(EngineCall& run) {
    if (!ReadSystem(run)) return;
    ReadRowNumberFile(run);
    if (run.Stopped()) return;
    RefuseStaleResult(run);
    if (run.Stopped()) return;
    if (run.Request().mode == EngineMode::kPrint) {
        PrintReducedSystem(run);
        if (!run.Stopped()) run.StopWithMessage(kPrintFinished);
    } else {
        EvaluateWinners(run, run.Request().winningRow);
        if (!run.Stopped()) run.StopWithMessage("OK");
    }
}

}  // namespace

void RunEngine(const EngineRequest& request, EngineServices& services) {
    EngineCall run(request, services);
    // Without a message file the caller could not tell the outcome: change nothing.
    if (!run.WriteAbortPlaceholder()) return;
    const std::uint32_t start = PackedNow(run);
    switch (request.mode) {
        case EngineMode::kCompute:
            Compute(run, start);
            break;
        case EngineMode::kPrint:
        case EngineMode::kWinnerDetermination:
            UseReducedSystem(run);
            break;
    }
}

}  // namespace engine
