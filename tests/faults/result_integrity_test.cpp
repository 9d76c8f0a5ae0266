// A reduction cut short at every point where it changes the disk (killed there, or the disk
// full there), or aborted with Esc, and then the program started again: its tip rows,
// printout and winner counts are the previous result whole, or the new one whole, or the
// results are refused. Never the rows of one system read in the other. A start that
// refuses changes nothing, so every later start and every verb refuses the same way. A full
// disk is named in the verdict, unless the result was put in place before: then it is the
// success.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/call/file_messages.h"
#include "engine/run/run_engine.h"
#include "faults/fault_injector.h"
#include "input/system_record_file.h"
#include "platform/os/cp437.h"
#include "platform/os/keyboard.h"
#include "program/state/program_state.h"
#include "program/viewers/report_loader.h"
#include "shell/startup_files.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"
#include "support/verb_on_folder.h"

namespace {

using testing_support::ComputeRequest;
using testing_support::EngineFolder;
using testing_support::PrintRequest;
using testing_support::ReadBytes;
using testing_support::WinnerRequest;

// The previous result, 36 rows, and the system the user changed it to, 243 rows.
const std::initializer_list<std::string_view> kPrevious = {"102", "102", "10 ", "1  ", " 02"};
const std::initializer_list<std::string_view> kChanged = {"102", "102", "102", "102", "102"};
constexpr const char* kWinningRow = "10210";

// The folder as the first start leaves it.
void FirstStart(EngineFolder& folder) {
    program::ProgramState state(folder.files);
    shell::PrepareResultFiles(state);
}

// The engine's call and its verdict, taken from VELTS.BMS, or from the engine where the disk
// had no room for it.
std::string Call(EngineFolder& folder, const engine::EngineRequest& request) {
    const engine::EngineOutcome outcome = engine::RunEngine(request, folder.services);
    std::string verdict = outcome.inMessageFile ? folder.Message() : outcome.message;
    std::filesystem::remove(folder.File("VELTS.BMS"));
    return verdict;
}

// A reduction as the run command makes it: the new system record written aside, the
// engine putting it in place with its result.
std::string Reduce(EngineFolder& folder, std::initializer_list<std::string_view> matches) {
    program::EditedSystem system;
    system.matchCount = static_cast<std::uint16_t>(matches.size());
    int m = 0;
    for (std::string_view columns : matches)
        system.coverage[m++] = {columns[0], columns[1], columns[2]};
    engine::SystemRecordBytes bytes{};
    os::FileReplacement record =
        input::WriteSystemRecordFile(system, bytes, folder.File("VELTS.TRS"));
    engine::EngineRequest request = ComputeRequest();
    request.newSystemRecord = &record;
    return Call(folder, request);
}

// What a new start makes of the folder: whether the results are valid and, when they are,
// the report the tip rows show, the printout and the winner counts.
struct Standing {
    bool valid = false;
    std::vector<std::string> report;
    std::vector<std::string> printout;
    std::string winners;
    bool operator==(const Standing&) const = default;
};

Standing StartAgain(EngineFolder& folder) {
    program::ProgramState state(folder.files);
    shell::PrepareResultFiles(state);
    Standing standing;
    standing.valid = state.lastResult.valid;
    if (!standing.valid) return standing;
    program::LoadReportLines(state);
    for (int i = 0; i < state.reportLines.Count(); ++i)
        standing.report.emplace_back(state.reportLines.Line(i));
    // show ends with the cost of the rows it took over.
    standing.report.push_back(
        "               Einsatz                    : " +
        engine::StakeText(state.lastResult.reducedRowCount, engine::kDefaultStakeCents));
    folder.printer.lines.clear();
    engine::RunEngine(PrintRequest(), folder.services);
    EXPECT_EQ(folder.Message(), testing_support::kPrintFinishedMessage);
    standing.printout = folder.printer.lines;
    engine::RunEngine(WinnerRequest(kWinningRow), folder.services);
    EXPECT_EQ(folder.Message(), "OK");
    standing.winners = folder.Read("VELTS.TRG");
    return standing;
}

Standing ResultOf(std::initializer_list<std::string_view> matches) {
    EngineFolder folder;
    FirstStart(folder);
    Reduce(folder, matches);
    return StartAgain(folder);
}

// The folder's files by name with their bytes, but for what cut-short writes left aside,
// which a start removes.
std::map<std::string, std::string> FolderFiles(const EngineFolder& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : folder.dir.Names())
        if (name.find(".NEU") == std::string::npos) files[name] = folder.Read(name);
    return files;
}

// The command line's readers after that start: each refuses as it did, or shows the
// report it took over, prints, and counts the winners it counted.
void ExpectTheVerbsToAgree(const EngineFolder& folder, const Standing& standing) {
    using testing_support::RunVerbOn;
    const int status = standing.valid ? 0 : shell::kRefusedStatus;
    std::string report;
    for (const std::string& line : standing.report) report += cp437::ToUtf8(line) + "\n";
    const testing_support::VerbOutcome shown = RunVerbOn(folder.dir.Path(), "show", {});
    EXPECT_EQ(shown.status, status) << "show";
    EXPECT_EQ(shown.out, report);
    testing_support::TempDir elsewhere;
    EXPECT_EQ(
        RunVerbOn(folder.dir.Path(), "print", {{{"output", elsewhere.File("druck")}}, {}}).status,
        status)
        << "print";
    EXPECT_EQ(RunVerbOn(folder.dir.Path(), "evaluate", {{}, {kWinningRow}}).status, status)
        << "evaluate";
    if (standing.valid) {
        EXPECT_EQ(folder.Read("VELTS.TRG"), standing.winners);
    }
    EXPECT_EQ(RunVerbOn(folder.dir.Path(), "guarantee", {}).status, status) << "guarantee";
}

// An engine call in a child process with the fault armed, its verdict the call's. Struck, the
// child was killed, or it went on to the end of the run, or the program ended with its I/O
// error report (a system record that cannot be written). A run struck once its result was in
// place (at its final message) is done, and says so.
enum class Outcome { kStruck, kStruckWhenDone, kNotReached };

constexpr int kNotReachedStatus = 0;
constexpr int kFailedStatus = 1;
constexpr int kSucceededStatus = 2;
constexpr int kFullDiskUnnamedStatus = 3;

Outcome RunWithFault(const EngineFolder& folder, int point, faults::Fault fault,
                     const std::function<std::string()>& call) {
    pid_t child = ::fork();
    if (child == 0) {
        faults::Arm(point, fault);
        const std::string verdict = call();
        if (!faults::Struck()) ::_exit(kNotReachedStatus);
        if (verdict.find(testing_support::kSuccessText) == 6) ::_exit(kSucceededStatus);
        const bool named =
            verdict.starts_with(std::string(engine::kDiskFullMessage) + folder.dir.Path());
        ::_exit(fault == faults::Fault::kDiskFull && !named ? kFullDiskUnnamedStatus
                                                            : kFailedStatus);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), kFullDiskUnnamedStatus) << "a full disk not named";
    switch (WEXITSTATUS(status)) {
        case kNotReachedStatus:
            return Outcome::kNotReached;
        case kSucceededStatus:
            return Outcome::kStruckWhenDone;
        default:
            return Outcome::kStruck;
    }
}

// The improvement run on the last result, with an effort that gives the same rows each time.
std::string Improve(EngineFolder& folder) {
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kImprove;
    request.improvement.stallMovesPerRow = 500;
    return Call(folder, request);
}

// What the folder holds before the changed system is reduced: a first start's files alone,
// the previous result, or that result with its VELTS.TRP as an older version wrote it,
// the method parameters without a seal.
enum class Before { kNothing, kPreviousResult, kPreviousUnsealed };

void Prepare(EngineFolder& folder, Before before) {
    FirstStart(folder);
    if (before == Before::kNothing) return;
    Reduce(folder, kPrevious);
    if (before == Before::kPreviousUnsealed)
        folder.Write("VELTS.TRP", folder.Read("VELTS.TRP").substr(0, 8));
}

// The call cut short at every point where it changes the disk, killed there or the disk full
// there, each time in a folder that `prepare` makes. The start after it takes over the
// result before the call whole, or the call's, or refuses; it judges the same way again, the
// verbs agree with it, and where it refuses it has changed nothing. At least `points` points
// are reached, and some of them keep the result before.
void ExpectEveryCutToLeaveAWholeResultOrARefusal(
    const std::function<void(EngineFolder&)>& prepare,
    const std::function<std::string(EngineFolder&)>& call, const Standing& kept,
    const Standing& changed, int points) {
    for (faults::Fault fault : {faults::Fault::kKill, faults::Fault::kDiskFull}) {
        int keptCount = 0;
        int point = 1;
        for (;; ++point) {
            SCOPED_TRACE(
                (fault == faults::Fault::kKill ? "killed at point " : "disk full at point ") +
                std::to_string(point));
            EngineFolder folder;
            prepare(folder);
            const Outcome outcome =
                RunWithFault(folder, point, fault, [&] { return call(folder); });
            if (outcome == Outcome::kNotReached) break;

            const std::map<std::string, std::string> left = FolderFiles(folder);
            const Standing standing = StartAgain(folder);
            if (outcome == Outcome::kStruckWhenDone) {
                EXPECT_EQ(standing, changed) << "a success reported for a result not in place";
            } else if (standing == kept) {
                ++keptCount;
            } else if (standing.valid) {
                EXPECT_EQ(standing, changed) << "a mixed result was used";
            }
            // Nothing the cut-short writes left behind survives the start.
            for (const std::string& name : folder.dir.Names())
                EXPECT_EQ(name.find(".NEU"), std::string::npos) << name;
            EXPECT_EQ(StartAgain(folder), standing) << "the next start judged otherwise";
            ExpectTheVerbsToAgree(folder, standing);
            if (!standing.valid) {
                EXPECT_EQ(FolderFiles(folder), left) << "a reader changed it";
            }
        }
        EXPECT_GT(point, points);
        EXPECT_GT(keptCount, 0);
    }
}

TEST(ResultIntegrity, AReductionCutShortAnywhereLeavesAWholeResultOrARefusal) {
    const Standing previous = ResultOf(kPrevious);
    const Standing changed = ResultOf(kChanged);
    ASSERT_TRUE(previous.valid);
    ASSERT_TRUE(changed.valid);
    ASSERT_NE(previous.printout, changed.printout);

    const struct {
        Before before;
        const char* what;
    } cases[] = {{Before::kNothing, "a fresh folder"},
                 {Before::kPreviousResult, "over the previous result"},
                 {Before::kPreviousUnsealed, "over the previous result without a seal"}};
    for (const auto& [before, what] : cases) {
        SCOPED_TRACE(what);
        EngineFolder unchanged;
        Prepare(unchanged, before);
        const Standing kept = StartAgain(unchanged);
        ASSERT_EQ(kept.valid, before != Before::kNothing);
        ExpectEveryCutToLeaveAWholeResultOrARefusal(
            [&](EngineFolder& folder) { Prepare(folder, before); },
            [](EngineFolder& folder) { return Reduce(folder, kChanged); }, kept, changed, 8);
    }
}

TEST(ResultIntegrity, AnImprovementCutShortAnywhereLeavesAWholeResultOrARefusal) {
    const auto reduced = [](EngineFolder& folder) {
        FirstStart(folder);
        Reduce(folder, kChanged);
    };
    EngineFolder folder;
    reduced(folder);
    const Standing started = StartAgain(folder);
    ASSERT_EQ(Improve(folder), testing_support::SuccessMessage(27));
    const Standing improved = StartAgain(folder);
    ASSERT_TRUE(improved.valid);
    ASSERT_NE(improved.printout, started.printout);
    ExpectEveryCutToLeaveAWholeResultOrARefusal(reduced, Improve, started, improved, 6);
}

TEST(ResultIntegrity, EscDuringTheReductionKeepsThePreviousResult) {
    const Standing previous = ResultOf(kPrevious);
    EngineFolder folder;
    FirstStart(folder);
    Reduce(folder, kPrevious);
    folder.keyboard.Press(os::kKeyEsc);
    EXPECT_EQ(Reduce(folder, kChanged), testing_support::kUserAbortMessage);
    EXPECT_EQ(StartAgain(folder), previous);
}

}  // namespace
