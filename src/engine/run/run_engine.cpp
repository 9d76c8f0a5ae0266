#include "engine/run/run_engine.h"

#include "engine/call/engine_call.h"
#include "engine/call/file_messages.h"
#include "engine/output/evaluate_winners.h"
#include "engine/output/guarantee_layout.h"
#include "engine/output/guarantee_table.h"
#include "engine/output/method_comparison.h"
#include "engine/output/method_parameter_file.h"
#include "engine/output/print_reduced_system.h"
#include "engine/output/reduction_result.h"
#include "engine/output/result_seal.h"
#include "engine/output/row_number_file.h"
#include "engine/reduction/cover_check.h"
#include "engine/reduction/improve_cover.h"
#include "engine/reduction/reductions.h"
#include "engine/system/expand_system.h"
#include "engine/system/method_facts.h"
#include "platform/os/binary_file.h"
#include "platform/os/cp437.h"

namespace engine {
namespace {

// The message of a printout sent whole.
constexpr std::string_view kPrintFinished =
    "Die Ergebnisübertragung zum Drucker ist beendet."_cp437;

// A computation that took longer than this, in packed date-time units, ends with a bell.
constexpr std::int32_t kBellAfterUnits = 15;

std::uint32_t PackedNow(EngineCall& run) {
    return os::PackDateTime(run.Services().clock.Now());
}

// The system of the call as read, decoded and expanded.
struct ExpandedRecord {
    SystemRecordBytes recordBytes{};
    SystemRecord record;
    FullSystem full;
};

// The system record of the call, from VELTS.TRS, or for a reduction from the new record the
// caller wrote aside. A file that cannot be opened or is shorter than one record stops the
// call.
SystemRecordBytes ReadSystemRecordFile(EngineCall& run) {
    const os::FileReplacement* newRecord = run.Request().newSystemRecord;
    // Messages name the file the user knows, not the temporary one.
    const std::string path = run.Path(kSystemRecordFileName);
    os::BinaryFile file =
        os::BinaryFile::OpenForReading(newRecord ? newRecord->TemporaryPath() : path);
    SystemRecordBytes bytes{};
    if (!file.IsOpen())
        run.StopWithFileMessage(kSystemRecordOpenFailedMessage, path);
    else if (!file.Read(bytes))
        run.StopWithFileMessage(kReadFailedMessage, path);
    return run.Stopped() ? SystemRecordBytes{} : bytes;
}

// The first steps of every mode: the system of VELTS.TRS and its full system.
ExpandedRecord ReadSystem(EngineCall& run) {
    const SystemRecordBytes bytes = ReadSystemRecordFile(run);
    if (run.Stopped()) return {};
    const SystemRecord record = DecodeSystemRecord(bytes);
    const FullSystem full = ExpandSystem(run, record);
    if (run.Stopped()) return {};
    return {bytes, record, full};
}

// The rows of the system with the parameters the request gives its method; the others zero.
ReducedSystem WithRows(const EngineCall& run, const ExpandedRecord& system, RowNumberList rows) {
    const EngineRequest& request = run.Request();
    MethodParameters parameters;
    if (system.record.method == ReductionMethod::kPermutation)
        parameters.permutationCounts = request.permutationCounts;
    if (system.record.method == ReductionMethod::kBasicTip)
        parameters.basicTipClass = request.basicTipClass.value_or(0);
    return {system.record, system.recordBytes, system.full, rows, parameters};
}

void Compute(EngineCall& run, std::uint32_t start) {
    const ExpandedRecord system = ReadSystem(run);
    if (run.Stopped()) return;
    const RowNumberList rows = ReduceBy(run, system.record.method, system.full);
    if (run.Stopped()) return;
    // Compared as packed values, not seconds: a change of minute or hour counts extra.
    if (static_cast<std::int32_t>(PackedNow(run) - start) > kBellAfterUnits)
        run.Services().speaker.Bell();
    SaveReductionResult(run, WithRows(run, system, rows));
}

// The guarantee table of the reduced system, its lines to the request's sink.
void TellGuarantee(EngineCall& run, const ReducedSystem& reduced) {
    const GuaranteeTable table = ComputeGuaranteeTable(run, reduced.full, reduced.rows.Used());
    if (run.Stopped()) return;
    if (LineSink* sink = run.Request().guaranteeLines)
        for (const std::string& line : GuaranteeLines(reduced, table, run.Request().stakeCents))
            sink->Append(line);
    run.Succeed(kSuccessMessage);
}

// The improvement run: a smaller covering of the last result's full system, within the
// wrong matches of the method its rows came from, put in place as a reduction's result is.
// The previous result stays where nothing smaller is found.
void Improve(EngineCall& run, ReducedSystem& reduced) {
    const ReductionMethod method = reduced.record.method;
    if (method == ReductionMethod::kMinus1Maximum)
        return run.StopWithMessage(kSmallestAlreadyMessage);
    const int radius = FactsOf(method).radius;
    if (radius == 0) return run.StopWithMessage(kNoCoveringMessage);
    if (!CoversFullSystem(run, reduced.full, radius, reduced.rows.Used()))
        return run.Stopped() ? void() : run.StopWithMessage(kNoCoveringMessage);
    const RowNumberList smaller =
        ImproveCover(run, reduced.full, radius, reduced.rows.Used(), run.Request().improvement);
    if (run.Stopped()) return;
    if (smaller.count == reduced.rows.count) return run.StopWithMessage(kNothingSmallerMessage);
    if (!CoversFullSystem(run, reduced.full, radius, smaller.Used()))
        return run.Stopped() ? void() : run.StopWithMessage(kNoCoveringMessage);
    reduced.rows = smaller;
    reduced.parameters.improved = true;
    SaveReductionResult(run, reduced);
}

// Print, winner, guarantee and improvement calls: the reduced system of the last
// reduction, read back and checked, then improved, evaluated against the winning row,
// judged over every outcome or printed.
void UseReducedSystem(EngineCall& run) {
    const ExpandedRecord system = ReadSystem(run);
    if (run.Stopped()) return;
    const RowNumberList rows = ReadRowNumberFile(run);
    if (run.Stopped()) return;
    ReducedSystem reduced = WithRows(run, system, rows);
    RefuseStaleResult(run, reduced);
    if (run.Stopped()) return;
    if (run.Request().mode == EngineMode::kImprove) return Improve(run, reduced);
    if (run.Request().mode == EngineMode::kWinnerDetermination) {
        EvaluateWinners(run, reduced, run.Request().winningRow);
        if (!run.Stopped()) run.Succeed(kSuccessMessage);
        return;
    }
    // Under the header: the parameters the rows were chosen by, when VELTS.TRP keeps them.
    if (auto kept = ReadMethodParameterFile(run.Services().files)) reduced.parameters = *kept;
    if (run.Request().mode == EngineMode::kGuarantee) return TellGuarantee(run, reduced);
    PrintReducedSystem(run, reduced);
    if (!run.Stopped()) run.Succeed(kPrintFinished);
}

}  // namespace

EngineOutcome RunEngine(const EngineRequest& request, EngineServices& services) {
    EngineCall run(request, services);
    // Without a message file the caller could not tell the outcome: change nothing, and say
    // why.
    if (int error = 0; !run.WriteAbortPlaceholder(error)) {
        run.StopWithFileFailure(kWriteFailedMessage, error, run.Path(kMessageFileName));
        return run.Outcome();
    }
    const std::uint32_t start = PackedNow(run);
    switch (request.mode) {
        case EngineMode::kCompute:
            Compute(run, start);
            break;
        case EngineMode::kPrint:
        case EngineMode::kWinnerDetermination:
        case EngineMode::kGuarantee:
        case EngineMode::kImprove:
            UseReducedSystem(run);
            break;
        case EngineMode::kCompare:
            CompareMethods(run, *request.comparison);
            break;
    }
    return run.Outcome();
}

}  // namespace engine
