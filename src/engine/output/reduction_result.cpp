#include "engine/output/reduction_result.h"

#include <cstdio>

#include "engine/call/file_messages.h"
#include "engine/output/method_parameter_file.h"
#include "engine/output/report_writer.h"
#include "engine/output/result_seal.h"
#include "engine/output/row_number_file.h"
#include "platform/os/cp437.h"

namespace engine {
namespace {

// The fingerprint of a file written aside; a file that cannot be read back stops the call.
std::uint64_t FingerprintAside(EngineCall& run, const os::FileReplacement& pending) {
    std::optional<std::uint64_t> fingerprint = FileFingerprint(pending.TemporaryPath());
    if (!fingerprint) run.StopWithFileMessage(kReadFailedMessage, pending.Target());
    return fingerprint.value_or(0);
}

// The files still pending, in the order given, and then the renames on the disk.
void PutInPlace(EngineCall& run, std::initializer_list<os::FileReplacement*> files) {
    for (os::FileReplacement* file : files) {
        if (!file || !file->Pending()) continue;
        const std::string target = file->Target();
        if (int error = file->PutInPlace())
            return run.StopWithFileFailure(kWriteFailedMessage, error, target);
    }
    const std::string seal = run.Path(kMethodParameterFileName);
    if (int error = os::SyncFolderOf(seal))
        run.StopWithFileFailure(kWriteFailedMessage, error, seal);
}

// The seal goes last: until it is in place the previous seal stands, and the files
// already renamed no longer match it. Without a previous seal (a first result, or one an
// older version wrote) the files would be judged by their existence alone and a mix would
// pass, so there the new seal goes first, on the disk before any other file is replaced,
// and every mix on the way is broken against it.
void PutResultInPlace(EngineCall& run, os::FileReplacement& report, os::FileReplacement& rows,
                      os::FileReplacement& seal) {
    if (!ReadResultSeal(run.Services().files)) PutInPlace(run, {&seal});
    if (run.Stopped()) return;
    PutInPlace(run, {&report, &rows, run.Request().newSystemRecord, &seal});
}

}  // namespace

void SaveReductionResult(EngineCall& run, const ReducedSystem& reduced) {
    os::FileReplacement report, rows, seal;
    WriteReport(run, reduced, report);
    if (run.Stopped()) return;
    WriteRowNumberFile(run, reduced.rows, rows);
    if (run.Stopped()) return;
    ResultSeal contents{reduced.recordBytes, FingerprintAside(run, rows), 0};
    if (run.Stopped()) return;
    contents.reportFingerprint = FingerprintAside(run, report);
    if (run.Stopped()) return;
    WriteMethodParameterFile(run, reduced.parameters, contents, seal);
    if (run.Stopped()) return;
    PutResultInPlace(run, report, rows, seal);
    if (run.Stopped()) return;
    char count[kRowCountWidth + 2];
    std::snprintf(count, sizeof count, "%*u", static_cast<int>(kRowCountWidth),
                  unsigned{reduced.rows.count});
    run.Succeed(count + std::string("Kürzung fehlerfrei durchgeführt."_cp437), reduced.rows.count);
}

}  // namespace engine
