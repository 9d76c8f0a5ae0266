// The path every user takes, in the real program: start in an empty folder, type a system,
// reduce it by each method, read the report; abort a long run; a result that fails its
// seal; and a system record file that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/system/neighbourhoods.h"
#include "platform/os/cp437.h"
#include "reference/literal_procedures.h"
#include "reference/mixes.h"
#include "session_checks.h"
#include "support/covering.h"
#include "support/engine_folder.h"
#include "support/machine_time.h"
#include "support/no_regular_file.h"
#include "support/reduced_system_layout.h"
#include "support/temp_dir.h"
#include "tmux_session.h"
#include "veltron_command.h"

namespace e2e {
namespace {

using Rows = std::vector<std::uint16_t>;
using testing_support::ReadBytes;

// VELTS.BLD of four three-way matches ("102" each) and the kept rows.
std::string FourThreeWayReport(const Rows& rows, const std::string& method,
                               const std::string& suffix) {
    return testing_support::ReportText({{"102", "102", "102", "102"}, rows, method, suffix});
}

// The lines of a text file (code page 437, CR LF).
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Opens the report in a numbered output window and finds there the lines of VELTS.BLD
// that fit, then closes it.
void ExpectReportWindow(TmuxSession& session, const std::string& report) {
    session.Keys({"F6"});
    ASSERT_TRUE(session.WaitForText(" 1. AUSGABE "));
    std::vector<std::string> screen = session.Screen();
    std::vector<std::string> lines = Lines(report);
    for (int i = 0; i < 21 && i < static_cast<int>(lines.size()); ++i) {
        std::string shown = screen[2 + i].substr(1, 78);
        EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1), lines[i]) << "line " << i;
    }
    session.Keys({"M-F3"});
    ASSERT_TRUE(session.WaitWithoutText(" 1. AUSGABE "));
}

struct Reduction {
    const char* name;
    std::vector<std::string> keys;  // from the method choice to the engine
    std::string methodLabel;
    std::string suffix;
};

TEST(ReductionSession, ANewUserReducesFourThreeWayMatchesByEveryMethod) {
    TmuxSession session({});
    const std::string folder = session.ProgramFolder();
    DismissFirstEntry(session);
    ChooseMatchCount(session, 11, 4);
    TypeSystem(session, {"102", "102", "102", "102"});

    const engine::FullSystem system = reference::MixSystem("3333");
    Rows fast = reference::GreedyCoverChoices(reference::Minus1Neighbourhoods(system),
                                              engine::NeighbourhoodSize(system, 1));
    std::sort(fast.begin(), fast.end());
    const Reduction reductions[] = {
        {"fast", {"Enter"}, "  ( MINUS1,  \"S\" )  : ", ""},
        {"maximum", {"Down", "Enter", "j"}, "  ( MINUS1,  \"M\" )  : ", ""},
        {"MINUS2", {"Down", "Enter"}, "  ( MINUS2 )        : ", ""},
        {"permutation",
         {"Down", "Enter", "-l 2", "Tab", "-l 1", "Tab", "-l 1", "Enter"},
         "  ( Permutation )   : ",
         "     ( 2, 1, 1)"},
        {"basic tip",
         {"Down", "Enter", "Down", "Enter"},
         "  ( Grundtip )      : ",
         "     ( Klasse 2 )"},
    };
    for (std::size_t i = 0; i < std::size(reductions); ++i) {
        const Reduction& r = reductions[i];
        SCOPED_TRACE(r.name);
        if (i > 0) session.Keys({"F5"});
        ASSERT_TRUE(session.WaitForText(" AUSWAHL "));
        session.Keys(r.keys);
        Answer(session, kReduced, {"Enter"});
        ASSERT_TRUE(session.WaitWithoutText(kReduced));

        Rows rows = testing_support::RowFileRows(ReadBytes(folder + "VELTS.TRD"));
        switch (i) {
            case 0:
                EXPECT_EQ(rows, fast);
                break;
            case 1:  // a perfect covering: nine rows, each with its eight neighbours
                EXPECT_EQ(rows.size(), 9u);
                EXPECT_TRUE(testing_support::IsCovering(system, rows, 1));
                break;
            case 2:
                EXPECT_EQ(rows, (Rows{1, 41, 81}));
                break;
            case 3:
                EXPECT_EQ(rows, reference::PermutationRows(system, 2, 1, 1));
                EXPECT_EQ(rows.size(), 12u);
                break;
            case 4:
                EXPECT_EQ(rows, reference::BasicTipRows(system, 2));
                EXPECT_EQ(rows.size(), 33u);
                break;
        }
        const std::string report = FourThreeWayReport(rows, r.methodLabel, r.suffix);
        EXPECT_EQ(ReadBytes(folder + "VELTS.BLD"), report);
        ExpectReportWindow(session, report);
        EXPECT_FALSE(std::filesystem::exists(folder + "VELTS.BMS"));
    }
    ExpectCleanExit(session);
}

TEST(ReductionSession, EscAbortsALongMaximumRunAtOnce) {
    TmuxSession session({});
    Answer(session, " EINGABEN ", {});
    for (int m = 1; m <= 5; ++m) session.Keys({"-l 102", "Tab"});
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitForText(" AUSWAHL "));
    const long atTheChoice = FreeMemory(session.Screen());
    session.Keys({"Down", "Enter"});
    Answer(session, " WARNUNG ", {"j"});
    ASSERT_TRUE(WaitForTheSearchLists(session, atTheChoice));
    const std::vector<std::string> during = session.Screen();
    EXPECT_TRUE(Contains(during, "MINUS1 Maximalverfahren"));

    session.Keys({"Escape"});
    // Within a second.
    EXPECT_TRUE(
        session.WaitFor([](const auto& rows) { return Contains(rows, "Benutzerabbruch !"); },
                        testing_support::ScaledToMachine(std::chrono::seconds(1))));
    EXPECT_GT(FreeMemory(session.Screen()), FreeMemory(during));  // and released
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText("Benutzerabbruch !"));
    session.Keys({"F6"});  // no result to show
    ASSERT_TRUE(session.WaitForText("Tipreihenanzeige nicht möglich."));
    session.Keys({"Enter"});
    ExpectCleanExit(session);
}

// A maximum run shows its search in the progress window from its first size on: the size
// it tries and the running time; Esc still ends it at once. (How the lines follow the search
// to its end is shown with a scripted clock in the run's own tests.)
TEST(ReductionSession, AMaximumRunShowsItsSearchInTheProgressWindow) {
    TmuxSession session({});
    Answer(session, " EINGABEN ", {});
    for (int m = 1; m <= 5; ++m) session.Keys({"-l 102", "Tab"});
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitForText(" AUSWAHL "));
    session.Keys({"Down", "Enter"});
    Answer(session, " WARNUNG ", {"j"});
    // 243 rows, 11 in each row's neighbourhood: the search begins at 23 rows, shown at once,
    // and takes some 27.
    ASSERT_TRUE(session.WaitForText("Versuch  : 2"));
    const std::vector<std::string> during = session.Screen();
    EXPECT_TRUE(Contains(during, " Reihen"));
    EXPECT_TRUE(Contains(during, "Laufzeit : 0:0"));

    session.Keys({"Escape"});
    EXPECT_TRUE(
        session.WaitFor([](const auto& rows) { return Contains(rows, "Benutzerabbruch !"); },
                        testing_support::ScaledToMachine(std::chrono::seconds(1))));
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText("Benutzerabbruch !"));
    ExpectCleanExit(session);
}

// The run reported by a user: a system reduced, then changed and its maximum run aborted.
// The files on disk stay those of the first result, and the next start shows and
// evaluates that result whole.
TEST(ReductionSession, AnAbortedRunLeavesThePreviousResultWholeForTheNextStart) {
    TmuxSession session({});
    const std::string folder = session.ProgramFolder();
    DismissFirstEntry(session);
    ChooseMatchCount(session, 11, 5);
    TypeSystem(session, {"102", "102", "10", "1", "02"});
    Answer(session, " AUSWAHL ", {"Enter"});
    Answer(session, kReduced, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kReduced));
    std::map<std::string, std::string> result;
    for (const char* name : {"VELTS.BLD", "VELTS.TRD", "VELTS.TRS", "VELTS.TRP"})
        result[name] = ReadBytes(folder + name);
    ASSERT_NE(result["VELTS.BLD"].find("Gesamtanzahl der Tipreihen : 36"), std::string::npos);

    TypeSystem(session, {"102", "102", "102", "102", "102"});
    ASSERT_TRUE(session.WaitForText(" AUSWAHL "));
    const long atTheChoice = FreeMemory(session.Screen());
    session.Keys({"Down", "Enter"});
    Answer(session, " WARNUNG ", {"j"});
    ASSERT_TRUE(WaitForTheSearchLists(session, atTheChoice));
    session.Keys({"Escape"});
    Answer(session, "Benutzerabbruch !", {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText("Benutzerabbruch !"));
    for (const auto& [name, bytes] : result) EXPECT_EQ(ReadBytes(folder + name), bytes) << name;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".NEU"), std::string::npos);
    ExpectCleanExit(session);

    session.Restart();
    DismissFirstEntry(session);
    ExpectReportWindow(session, result["VELTS.BLD"]);
    session.Keys({"F7"});
    Answer(session, " GEWINNERMITTLUNG ", {"Enter"});
    ASSERT_TRUE(session.WaitForText(" GEWINNERGEBNISSE "));
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(" GEWINNERGEBNISSE "));
    ExpectCleanExit(session);
}

// The files of the file set in the folder: not the program and its help text.
std::map<std::string, std::string> FilesOfTheSet(const std::string& folder) {
    std::map<std::string, std::string> files = FolderFiles(folder);
    std::erase_if(files, [](const auto& file) {
        return !file.first.starts_with("VELTS.") || file.first == "VELTS.HLP";
    });
    return files;
}

// A result that does not match its seal, with the report of a run cut short after its
// first rename or with the report deleted: the start refuses it and leaves every file as
// it was, so that the command line, after it, refuses it the same way.
TEST(ReductionSession, AStartLeavesAResultThatFailsItsSealAsItIs) {
    const struct {
        const char* what;
        std::function<void(const std::string& folder)> breakTheResult;
    } cases[] = {
        {"a report of another run",
         [](const std::string& folder) {
             testing_support::WriteBytes(folder + "VELTS.BLD", "Bericht\r\n");
         }},
        {"the report deleted",
         [](const std::string& folder) { std::filesystem::remove(folder + "VELTS.BLD"); }},
    };
    for (const auto& [what, breakTheResult] : cases) {
        SCOPED_TRACE(what);
        std::map<std::string, std::string> left;
        TmuxSession::Options options;
        options.prepareProgramFolder = [&](const std::string& folder) {
            ASSERT_EQ(RunVeltron(folder, {"reduce", "102", "102", "10"}).status, 0);
            breakTheResult(folder);
            left = FilesOfTheSet(folder);
        };
        TmuxSession session(options);
        DismissFirstEntry(session);
        session.Keys({"F6"});
        Answer(session, "Tipreihenanzeige nicht m", {"Enter"});
        ASSERT_TRUE(session.WaitWithoutText("Tipreihenanzeige nicht m"));
        ExpectCleanExit(session);
        EXPECT_EQ(FilesOfTheSet(session.ProgramFolder()), left);
        EXPECT_EQ(RunVeltron(session.ProgramFolder(), {"show"}).status, 1);
    }
}

TEST(ReductionSession, ASystemRecordFileThatCannotBeWrittenEndsWithTheIoErrorReport) {
    TmuxSession session({});
    Answer(session, " EINGABEN ", {});
    const std::string record = session.ProgramFolder() + "VELTS.TRS";
    ASSERT_TRUE(testing_support::PutInPlace(testing_support::NoRegularFile::kFolder, record));
    session.Keys({"-l 12", "Enter"});
    Answer(session, " AUSWAHL ", {"Enter"});
    ASSERT_TRUE(session.WaitForText("SESSION-DONE"));
    std::vector<std::string> rows = session.Screen();
    EXPECT_EQ(rows[0].substr(0, 19), "Runtime error 5 at ");  // on a clean console
    EXPECT_TRUE(Contains(rows, "VELTRON-EXIT=5"));
    EXPECT_TRUE(Contains(rows, "TTY-COOKED"));
    EXPECT_FALSE(Contains(rows, "Freier Speicher"));
    EXPECT_EQ(
        session.Format("#{alternate_on} #{mouse_any_flag} #{mouse_button_flag} #{cursor_flag}"),
        "0 0 0 1");
}

}  // namespace
}  // namespace e2e
