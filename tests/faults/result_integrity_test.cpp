// A reduction cut short at every point where it changes the disk (killed there, or the disk
// full there), or aborted with Esc, and then the program started again: its tip rows,
// printout and winner counts are the previous result whole, or the new one whole, or the
// results are refused. Never the rows of one system read in the other. A start that
// refuses changes nothing, so every later start and every verb refuses the same way.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/call/run_engine.h"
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

using testing_support::EngineFolder;
using testing_support::ReadBytes;
using testing_support::TextRequest;

// The previous result, 36 rows, and the system the user changed it to, 243 rows.
const std::initializer_list<std::string_view> kPrevious = {"102", "102", "10 ", "1  ", " 02"};
const std::initializer_list<std::string_view> kChanged = {"102", "102", "102", "102", "102"};
constexpr const char* kWinningRow = "10210";

// The folder as the first start leaves it.
void FirstStart(EngineFolder& folder) {
    program::ProgramState state(folder.files);
    shell::PrepareResultFiles(state);
}

// A reduction as the run command makes it: the new system record written aside, the
// engine putting it in place with its result, and its verdict taken from VELTS.BMS.
std::string Reduce(EngineFolder& folder, std::initializer_list<std::string_view> matches) {
    program::EditedSystem system;
    system.matchCount = static_cast<std::uint16_t>(matches.size());
    int m = 0;
    for (std::string_view columns : matches)
        system.coverage[m++] = {columns[0], columns[1], columns[2]};
    engine::SystemRecordBytes bytes{};
    os::FileReplacement record =
        input::WriteSystemRecordFile(system, bytes, folder.File("VELTS.TRS"));
    engine::EngineRequest request = TextRequest();
    request.newSystemRecord = &record;
    engine::RunEngine(request, folder.services);
    std::string verdict = folder.Message();
    std::filesystem::remove(folder.File("VELTS.BMS"));
    return verdict;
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
    engine::RunEngine(TextRequest("2"), folder.services);
    EXPECT_EQ(folder.Message(), testing_support::kPrintFinishedMessage);
    standing.printout = folder.printer.lines;
    engine::RunEngine(TextRequest("3", kWinningRow), folder.services);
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

// The changed system reduced in a child process with the fault armed. Struck, the child
// was killed, or it went on to the end of the run, or the program ended with its I/O error
// report (a system record that cannot be written).
enum class Outcome { kStruck, kNotReached };

Outcome ReduceWithFault(EngineFolder& folder, int point, faults::Fault fault) {
    pid_t child = ::fork();
    if (child == 0) {
        faults::Arm(point, fault);
        const std::string verdict = Reduce(folder, kChanged);
        // Struck, the run fails, and says so.
        if (faults::Struck()) ::_exit(verdict.find(testing_support::kSuccessText) == 6 ? 2 : 1);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "a failure reported as success";
    return WEXITSTATUS(status) == 0 ? Outcome::kNotReached : Outcome::kStruck;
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
        for (faults::Fault fault : {faults::Fault::kKill, faults::Fault::kDiskFull}) {
            int keptCount = 0;
            int point = 1;
            for (;; ++point) {
                SCOPED_TRACE(
                    (fault == faults::Fault::kKill ? "killed at point " : "disk full at point ") +
                    std::to_string(point));
                EngineFolder folder;
                Prepare(folder, before);
                const Outcome outcome = ReduceWithFault(folder, point, fault);
                if (outcome == Outcome::kNotReached) break;

                const std::map<std::string, std::string> left = FolderFiles(folder);
                const Standing standing = StartAgain(folder);
                if (standing == kept) {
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
            // Every step of the reduction was reached; most of them keep what was there.
            EXPECT_GT(point, 8);
            EXPECT_GT(keptCount, 0);
        }
    }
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
