// What the engine's call returns: for every mode, success and the ways a call ends short,
// the kind and the row count the callers act on, and the message VELTS.BMS holds.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/output/method_comparison.h"
#include "engine/run/run_engine.h"
#include "platform/os/cp437.h"
#include "platform/os/keyboard.h"
#include "reference/mixes.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"

namespace engine {
namespace {

using testing_support::EngineFolder;
using testing_support::MakeSystemRecord;

EngineRequest Request(EngineMode mode) {
    EngineRequest request;
    request.mode = mode;
    request.winningRow = "11";
    return request;
}

// A folder whose last result is the 3 rows MINUS1 keeps of two three-way matches.
void Reduce(EngineFolder& f, const SystemRecord& record = MakeSystemRecord({"102", "102"})) {
    f.WriteSystemRecord(record);
    ASSERT_TRUE(RunEngine(Request(EngineMode::kCompute), f.services).rowCount);
}

// A message that names no file.
std::function<std::string(const EngineFolder&)> Text(std::string_view text) {
    return [text = std::string(text)](const EngineFolder&) { return text; };
}

TEST(EngineOutcome, EachModesKindAndCountAgreeWithTheMessageFile) {
    using testing_support::SuccessMessage;
    struct Case {
        const char* name;
        std::function<void(EngineFolder&)> prepare;
        EngineRequest request;
        OutcomeKind kind;
        std::optional<std::uint16_t> rowCount;
        std::function<std::string(const EngineFolder&)> message;  // VELTS.BMS in the folder
    };
    const auto system = [](EngineFolder& f) {
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
    };
    const auto reduced = [](EngineFolder& f) { Reduce(f); };
    const auto resultFileMissing = [](const EngineFolder& f) {
        return testing_support::OpenFailed(f.File("VELTS.TRD"));
    };
    EngineRequest timed = Request(EngineMode::kCompute);
    timed.timeLimit = std::chrono::milliseconds(0);
    EngineRequest improve = Request(EngineMode::kImprove);
    improve.improvement.stallMovesPerRow = 6000;
    MethodComparison comparison{MakeSystemRecord({"102", "102"}),
                                {{.method = ReductionMethod::kMinus1Fast}}};
    EngineRequest compare = Request(EngineMode::kCompare);
    compare.comparison = &comparison;
    const Case cases[] = {
        {"compute", system, Request(EngineMode::kCompute), OutcomeKind::kSuccess, 3,
         Text(SuccessMessage(3))},
        {"compute, aborted",
         [&](EngineFolder& f) {
             system(f);
             f.keyboard.Press(os::kKeyEsc);
         },
         Request(EngineMode::kCompute), OutcomeKind::kUserAbort, std::nullopt,
         Text(testing_support::kUserAbortMessage)},
        {"compute, time limit", system, timed, OutcomeKind::kTimeLimit, std::nullopt,
         Text("Zeitgrenze erreicht !")},
        {"compute, no system", [](EngineFolder&) {}, Request(EngineMode::kCompute),
         OutcomeKind::kRefused, std::nullopt,
         [](const EngineFolder& f) {
             return testing_support::SystemFileOpenFailed(f.File("VELTS.TRS"));
         }},
        {"print", reduced, Request(EngineMode::kPrint), OutcomeKind::kSuccess, std::nullopt,
         Text(testing_support::kPrintFinishedMessage)},
        {"print, printer not ready",
         [](EngineFolder& f) {
             Reduce(f);
             f.printer.ready = false;
         },
         Request(EngineMode::kPrint), OutcomeKind::kPrinterNotReady, std::nullopt,
         Text("      Drucker nicht bereit !")},
        {"print, no result", system, Request(EngineMode::kPrint), OutcomeKind::kRefused,
         std::nullopt, resultFileMissing},
        {"winners", reduced, Request(EngineMode::kWinnerDetermination), OutcomeKind::kSuccess,
         std::nullopt, Text("OK")},
        {"winners, no result", system, Request(EngineMode::kWinnerDetermination),
         OutcomeKind::kRefused, std::nullopt, resultFileMissing},
        {"guarantee", reduced, Request(EngineMode::kGuarantee), OutcomeKind::kSuccess, std::nullopt,
         Text("OK")},
        {"improve",
         [](EngineFolder& f) {
             Reduce(f, reference::MixSystemRecord("33333", ReductionMethod::kMinus1Fast));
         },
         improve, OutcomeKind::kSuccess, 27, Text(SuccessMessage(27))},
        {"improve, nothing smaller", reduced, improve, OutcomeKind::kRefused, std::nullopt,
         Text("Keine kleinere Kürzung gefunden."_cp437)},
        {"compare", [](EngineFolder&) {}, compare, OutcomeKind::kSuccess, std::nullopt, Text("OK")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFolder f;
        c.prepare(f);
        const EngineOutcome outcome = RunEngine(c.request, f.services);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.rowCount, c.rowCount);
        EXPECT_TRUE(outcome.inMessageFile);
        EXPECT_EQ(outcome.message, f.Message());
        EXPECT_EQ(f.Message(), c.message(f));
    }
}

}  // namespace
}  // namespace engine
