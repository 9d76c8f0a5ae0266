// A reduced system printed and evaluated in the real program, as a user does it: Ctrl-F6
// through a CUPS scheduler of the test's own into a raw queue, also with R at a page break
// for the rest at once, with the terminal gone at a page break and with Esc for a scheduler
// that stops answering; Ctrl-F6 with no scheduler at all; F7 with a winning row, and with
// quotas; F8 with the guarantee table. The tests that need the scheduler skip where it cannot
// run (not root, CUPS not installed).
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>

#include "platform/os/cp437.h"
#include "printing_session.h"
#include "reference/literal_procedures.h"
#include "reference/mixes.h"
#include "session_checks.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"
#include "support/machine_time.h"
#include "support/reduced_system_layout.h"
#include "support/screen_text.h"
#include "support/shown_message.h"
#include "support/temp_dir.h"
#include "tmux_session.h"
#include "veltron_command.h"

namespace e2e {
namespace {

using testing_support::ReadBytes;

const std::string kNotReady = "      Drucker nicht bereit !";

// The worked example of four matches (1 and 0; 2; 1, 0 and 2; 0 and 2), reduced to the
// permutation system with one draw: full-system rows 1, 4, 5, 8 and 12.
void ReduceTheWorkedExample(TmuxSession& session) {
    DismissFirstEntry(session);
    ChooseMatchCount(session, 11, 4);
    TypeSystem(session, {"10", "2", "102", "02"});
    Answer(session, " AUSWAHL ", {"Down", "Down", "Down", "Enter"});
    Answer(session, " PERMUTATIONSTIPBILD ", {"Tab", "-l 1", "Tab", "Enter"});
    Answer(session, kReduced, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kReduced));
    ASSERT_EQ(testing_support::RowFileRows(ReadBytes(session.ProgramFolder() + "VELTS.TRD")),
              (std::vector<std::uint16_t>{1, 4, 5, 8, 12}));
}

// Four three-way matches among eleven, basic-tip class 3: 65 rows in blocks of 15 lines,
// a page break after the third.
void ReduceElevenMatchesWithAPageBreak(TmuxSession& session) {
    ASSERT_TRUE(session.WaitForText(" EINGABEN "));
    for (int m = 1; m <= 4; ++m) session.Keys({"-l 102", "Tab"});
    session.Keys({"Enter"});
    Answer(session, " AUSWAHL ", {"Down", "Down", "Down", "Down", "Enter"});
    Answer(session, " GRUNDTIPKLASSEN ", {"Down", "Down", "Enter"});
    Answer(session, kReduced, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kReduced));
}

// The worked example on paper: its report with the header in plain ASCII, on one page.
std::string WorkedExamplePrintout() {
    std::string text =
        "\r\n"
        "               Mehrwegsystem              : (2, 1)\r\n"
        "\r\n"
        "               Gesamtanzahl der Tipreihen : 12\r\n"
        "\r\n"
        "               Gekuerzt ( Permutation )   : 5     (  , 1,  )\r\n"
        "\r\n"
        "\r\n"
        "           1   2   3   4   5\r\n"
        "\r\n"
        "      1.   1   1   1   0   0\r\n"
        "      2.   2   2   2   2   2\r\n"
        "      3.   1   0   2   1   2\r\n"
        "      4.   0   2   0   2   2\r\n"
        "\r\n"
        "\r\n";
    for (int line = 16; line < 72; ++line) text += "\r\n";
    return text;
}

using PrintThroughScheduler = PrintingSession;

TEST_F(PrintThroughScheduler, TheReducedSystemsArriveByteForByte) {
    TmuxSession session(options);

    // One page.
    ASSERT_NO_FATAL_FAILURE(ReduceTheWorkedExample(session));
    session.Keys({"C-F6"});
    Answer(session, kPrinted, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kPrinted));
    ASSERT_TRUE(WaitForJobs(1));
    const std::string firstJob = WorkedExamplePrintout();
    EXPECT_EQ(Captured(), firstJob);

    // Thirteen matches of which four are three-way, basic-tip class 3: 65 rows in blocks of
    // 17 lines, two pages, and a key at the page break.
    ChooseMatchCount(session, 4, 13);
    std::vector<std::string> coverage(13, "1");
    std::fill_n(coverage.begin(), 4, "102");
    TypeSystem(session, coverage);
    Answer(session, " AUSWAHL ", {"Down", "Enter"});
    Answer(session, " GRUNDTIPKLASSEN ", {"Down", "Down", "Enter"});
    Answer(session, kReduced, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kReduced));
    const std::vector<std::uint16_t> rows =
        testing_support::RowFileRows(ReadBytes(session.ProgramFolder() + "VELTS.TRD"));
    ASSERT_EQ(rows, reference::BasicTipRows(reference::MixSystem("3333111111111"), 3));
    ASSERT_EQ(rows.size(), 65u);

    session.Keys({"C-F6"});
    ASSERT_TRUE(session.WaitForText("Druckpause vor Seite 2"));
    EXPECT_EQ(testing_support::FramedLines(session.Screen(), "AUSFÜHRUNG"),
              (std::vector<std::string>{
                  "", "           Druckpause vor Seite 2", "        Weiter mit beliebiger Taste",
                  "           Abbruch mit A oder ESC", "            Rest ohne Halt mit R"}));
    session.Keys({"x"});
    Answer(session, kPrinted, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kPrinted));
    ASSERT_TRUE(WaitForJobs(2));
    const std::string secondJob = testing_support::PrintoutText(
        {coverage, rows, "  ( Grundtip )      : ", "     ( Klasse 3 )"});
    EXPECT_EQ(std::count(secondJob.begin(), secondJob.end(), '\n'), 2 * 72);
    EXPECT_EQ(Captured(), firstJob + secondJob);
    EXPECT_FALSE(std::filesystem::exists(session.ProgramFolder() + "VELTS.BMS"));
    ExpectCleanExit(session);
}

// R at the first page break: the four pages left go to the printer without another wait,
// the same bytes as those of `veltron print`, which never waits.
TEST_F(PrintThroughScheduler, RAtAPageBreakPrintsEveryPageLeftWithoutStopping) {
    TmuxSession session(options);
    ASSERT_NO_FATAL_FAILURE(ReduceSevenThreeWayFast(session));
    session.Keys({"C-F6"});
    Answer(session, "Druckpause vor Seite 2", {"r"});
    Answer(session, kPrinted, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kPrinted));
    ASSERT_TRUE(WaitForJobs(1));
    ExpectCleanExit(session);
    const CommandRun printout = RunVeltron(session.ProgramFolder(), {"print", "--output", "-"});
    ASSERT_EQ(printout.status, 0) << printout.errors;
    EXPECT_EQ(std::count(printout.out.begin(), printout.out.end(), '\n'), 5 * 72);
    EXPECT_EQ(Captured(), printout.out);
}

TEST_F(PrintThroughScheduler, ATerminalGoneAtAPageBreakEndsTheProgramThoughHangUpsAreIgnored) {
    options.hangUpsIgnored = true;
    TmuxSession session(options);
    ASSERT_NO_FATAL_FAILURE(ReduceElevenMatchesWithAPageBreak(session));
    session.Keys({"C-F6"});
    ASSERT_TRUE(session.WaitForText("Druckpause vor Seite 2"));
    const int pid = session.ProgramPid();
    ASSERT_GT(pid, 0);
    session.CloseTerminal();
    const bool ended = EndsWithin(pid, testing_support::ScaledToMachine(std::chrono::seconds(2)));
    EXPECT_TRUE(ended) << "still waiting for a key";
    if (!ended) kill(pid, SIGKILL);
}

TEST_F(PrintThroughScheduler, EscGivesUpASchedulerThatStopsAnsweringAndSaysItMayStillPrint) {
    TmuxSession session(options);
    ASSERT_NO_FATAL_FAILURE(ReduceElevenMatchesWithAPageBreak(session));
    session.Keys({"C-F6"});
    ASSERT_TRUE(scheduler->WaitForDocument());
    scheduler->Freeze();
    session.Keys({"x"});  // the page break
    session.Keys({"Escape"});
    // Well before the printer's own limit of ten seconds.
    const std::string unanswered = "Keine Antwort vom Drucker.";
    ASSERT_TRUE(session.WaitForText(unanswered, std::chrono::seconds(5)));
    EXPECT_EQ(
        testing_support::ShownMessage(session.Screen()),
        testing_support::MessageOf("Information", testing_support::kPrintMayStillPrintMessage));
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(unanswered));

    // Rightly so: once the scheduler goes on, the whole printout comes, the same as one
    // printed after it.
    scheduler->Thaw();
    ASSERT_TRUE(WaitForJobs(1));
    const std::string givenUp = Captured();
    EXPECT_EQ(std::count(givenUp.begin(), givenUp.end(), '\n'), 2 * 72);
    session.Keys({"C-F6"});
    ASSERT_TRUE(session.WaitForText("Druckpause vor Seite 2"));
    session.Keys({"x"});
    Answer(session, kPrinted, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kPrinted));
    ASSERT_TRUE(WaitForJobs(2));
    EXPECT_EQ(Captured(), givenUp + givenUp);
    ExpectCleanExit(session);
}

TEST_F(PrintThroughScheduler, EscEndsTheWaitWhereTheSchedulerStopsAnsweringAtTheJobsStart) {
    // Before the requests for the destination's details and for the job: where the job
    // was once asked for again, and that given up, on a connection without limit.
    for (int send : {3, 5}) {
        SCOPED_TRACE("frozen before send " + std::to_string(send));
        ASSERT_NO_FATAL_FAILURE(StartScheduler());
        TmuxSession::Options frozen = options;
        frozen.environment = {"CUPS_SERVER=" + scheduler->Socket(),
                              std::string("LD_PRELOAD=") + VELTRON_FREEZE_BEFORE_SEND,
                              "VELTRON_FREEZE_PID=" + std::to_string(scheduler->Pid()),
                              "VELTRON_FREEZE_BEFORE_SEND=" + std::to_string(send),
                              "ASAN_OPTIONS=verify_asan_link_order=0"};
        TmuxSession session(frozen);
        ASSERT_NO_FATAL_FAILURE(ReduceTheWorkedExample(session));
        session.Keys({"C-F6"});
        ASSERT_TRUE(scheduler->WaitUntilFrozen());
        session.Keys({"Escape"});
        // Well before the printer's own limit of ten seconds.
        ASSERT_TRUE(session.WaitForText(kNotReady, std::chrono::seconds(5)));
        session.Keys({"Enter"});
        ASSERT_TRUE(session.WaitWithoutText(kNotReady));
        ExpectCleanExit(session);
    }
}

TEST(ResultsSession, WithNoSchedulerThePrinterIsNotReadyAndTheProgramGoesOn) {
    testing_support::TempDir nowhere;  // a socket where nothing listens
    TmuxSession::Options options;
    options.environment = {"CUPS_SERVER=" + nowhere.File("cups.sock")};
    TmuxSession session(options);
    ASSERT_NO_FATAL_FAILURE(ReduceTheWorkedExample(session));
    session.Keys({"C-F6"});
    ASSERT_TRUE(session.WaitForText(kNotReady));
    // The six blanks kept in the box's margin.
    EXPECT_EQ(testing_support::ShownMessage(session.Screen()), "Information\n" + kNotReady);
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kNotReady));
    EXPECT_FALSE(std::filesystem::exists(session.ProgramFolder() + "VELTS.BMS"));

    session.Keys({"F6"});  // the result is still there
    ASSERT_TRUE(session.WaitForText(" 1. AUSGABE "));
    EXPECT_TRUE(Contains(session.Screen(), "      4.   0   2   0   2   2"));
    session.Keys({"M-F3"});
    ASSERT_TRUE(session.WaitWithoutText(" 1. AUSGABE "));
    ExpectCleanExit(session);
}

TEST(ResultsSession, TheWorkedExampleWinsOnceInClassOneAndFourTimesInClassThree) {
    TmuxSession session({});
    ASSERT_NO_FATAL_FAILURE(ReduceTheWorkedExample(session));
    session.Keys({"F7"});
    Answer(session, " GEWINNERMITTLUNG ", {"-l 1202", "Enter"});
    ASSERT_TRUE(session.WaitForText(" GEWINNERGEBNISSE "));
    const std::vector<std::string> results =
        testing_support::FramedLines(session.Screen(), " GEWINNERGEBNISSE ");
    const std::vector<std::string> expected = {
        "",
        "",
        "                               Anzahl der Tipreihen : 12",
        cp437::FromUtf8("                               Gekürzt              : 5"),
        "",
        "     1.  10        1",
        "     2.    2       2           Gewinne der Klasse 1 : 1",
        "     3.  102       0           Gewinne der Klasse 2 : 0",
        "     4.   02       2           Gewinne der Klasse 3 : 4",
        "                               Gewinne der Klasse 4 : 0",
    };
    ASSERT_GT(results.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(results.begin(), results.begin() + 10), expected);
    EXPECT_EQ(ReadBytes(session.ProgramFolder() + "VELTS.TRG"),
              std::string("\x01\x00\x00\x00\x04\x00\x00\x00", 8));
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(" GEWINNERGEBNISSE "));
    EXPECT_FALSE(std::filesystem::exists(session.ProgramFolder() + "VELTS.BMS"));
    ExpectCleanExit(session);
}

// The winning row 1220 gives the worked example a row of three wrong, class 4; quotas typed
// for classes 1, 3 and 4 (German, and with a point), one refused first, give the winnings,
// the stake of the five rows at 0,50 EUR and the balance.
TEST(ResultsSession, F7WithClassFourAndQuotasShowsTheWinningsAndTheBalance) {
    TmuxSession session({});
    ASSERT_NO_FATAL_FAILURE(ReduceTheWorkedExample(session));
    session.Keys({"F7"});
    Answer(session, " GEWINNERMITTLUNG ",
           {"-l 1220", "Tab", "-l 12.345,60", "Tab", "-l 3,x", "Enter"});
    ASSERT_TRUE(session.WaitForText("Quote der Klasse 2: kein Betrag"));
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText("Quote der Klasse 2: kein Betrag"));
    // The dialog again, the focus in the quota refused.
    Answer(session, " GEWINNERMITTLUNG ",
           {"BSpace", "BSpace", "BSpace", "Tab", "-l 17,25", "Tab", "-l 3.10", "Enter"});
    ASSERT_TRUE(session.WaitForText(" GEWINNERGEBNISSE "));
    // Against 1220 the kept rows 1210, 1202, 1220, 0212 and 0222 have 1, 2, 0, 3 and 2 wrong.
    const std::vector<std::string> expected = {
        "",
        "",
        "                               Anzahl der Tipreihen : 12",
        cp437::FromUtf8("                               Gekürzt              : 5"),
        "",
        "",
        "                               Gewinne der Klasse 1 : 1       12.345,60 EUR",
        "     1.  10        1           Gewinne der Klasse 2 : 1",
        "     2.    2       2           Gewinne der Klasse 3 : 2           34,50 EUR",
        "     3.  102       2           Gewinne der Klasse 4 : 1            3,10 EUR",
        "     4.   02       0",
        "                               Gewinnsumme                    12.383,20 EUR",
        cp437::FromUtf8(
            "                               Einsatz für 5 Reihen                2,50 EUR"),
        "                               Bilanz                         12.380,70 EUR",
    };
    const std::vector<std::string> results =
        testing_support::FramedLines(session.Screen(), " GEWINNERGEBNISSE ");
    ASSERT_GT(results.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(results.begin(), results.begin() + 14), expected);
    EXPECT_EQ(ReadBytes(session.ProgramFolder() + "VELTS.TRG"),
              std::string("\x01\x00\x01\x00\x02\x00\x01\x00", 8));
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(" GEWINNERGEBNISSE "));
    ExpectCleanExit(session);
}

TEST(ResultsSession, F8ShowsTheGuaranteeOfTheLastReductionInTheNextOutputWindow) {
    TmuxSession session({});
    ASSERT_NO_FATAL_FAILURE(ReduceTheWorkedExample(session));

    session.Keys({"F8"});
    ASSERT_TRUE(session.WaitForText(" 1. AUSGABE "));
    const std::vector<std::string> screen = session.Screen();
    for (const char* line : {
             "  Garantie über alle 12 möglichen Ergebnisse des vollen Systems",
             "       3         2            10     83,3 %           0        2,1          5",
             "  Garantie : in jedem Ergebnis mindestens Klasse 3 (2 Richtige)",
         })
        EXPECT_TRUE(Contains(screen, line)) << line;
    EXPECT_FALSE(std::filesystem::exists(session.ProgramFolder() + "VELTS.BMS"));

    session.Keys({"F6"});  // the tip rows count on
    ASSERT_TRUE(session.WaitForText(" 2. AUSGABE "));
    session.Keys({"M-F3", "M-F3"});
    ASSERT_TRUE(session.WaitWithoutText(" 1. AUSGABE "));

    ChooseMatchCount(session, 4, 5);  // the result is gone
    session.Keys({"F8"});
    Answer(session, "Garantietabelle nicht möglich.", {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText("Garantietabelle nicht möglich."));
    EXPECT_FALSE(session.WaitForText(" AUSGABE ", std::chrono::milliseconds(300)));
    ExpectCleanExit(session);
}

}  // namespace
}  // namespace e2e
