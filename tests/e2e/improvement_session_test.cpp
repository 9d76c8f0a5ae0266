// The improvement run in the real program, as a player uses it: a MINUS1 fast result made
// smaller with F9, Enter taking the best covering so far, then its report, its guarantee and
// its printout through the test's own CUPS scheduler; Esc during a second run leaves the
// improved result whole.
#include <gtest/gtest.h>

#include "platform/os/cp437.h"
#include "printing_session.h"
#include "reference/mixes.h"
#include "session_checks.h"
#include "support/covering.h"
#include "support/engine_folder.h"
#include "support/screen_text.h"
#include "tmux_session.h"

namespace e2e {
namespace {

using testing_support::ReadBytes;

// The size the progress window shows as the best covering so far; 0 before it shows one.
int BestShown(const std::vector<std::string>& rows) {
    for (const std::string& row : rows)
        if (std::size_t at = row.find("Beste    : "); at != std::string::npos)
            return std::atoi(row.c_str() + at + 11);
    return 0;
}

// F9 and its dialog's Ok with the time it offers; the progress window then stands.
void StartImprovement(TmuxSession& session) {
    session.Keys({"F9"});
    ASSERT_TRUE(session.WaitForText(" VERBESSERN "));
    EXPECT_TRUE(Contains(session.Screen(), "Zeit in Sekunden      300"));
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitForText("Verbessern der letzten Kürzung"));
}

using ImprovementSession = PrintingSession;

TEST_F(ImprovementSession, F9MakesAFastResultSmallerForTheReportTheGuaranteeAndThePrintout) {
    TmuxSession session(options);
    ASSERT_NO_FATAL_FAILURE(ReduceSevenThreeWayFast(session));
    const std::string folder = session.ProgramFolder();
    ASSERT_EQ(testing_support::RowFileRows(ReadBytes(folder + "VELTS.TRD")).size(), 239u);

    ASSERT_NO_FATAL_FAILURE(StartImprovement(session));
    ASSERT_TRUE(session.WaitFor([](const auto& rows) {
        return BestShown(rows) > 0 && BestShown(rows) < 230 &&
               Contains(rows, "Schranke : 146 Reihen");
    }));
    session.Keys({"Enter"});  // the best so far
    ASSERT_TRUE(session.WaitForText(kReduced));
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kReduced));
    const std::vector<std::uint16_t> rows =
        testing_support::RowFileRows(ReadBytes(folder + "VELTS.TRD"));
    EXPECT_LT(rows.size(), 230u);
    EXPECT_TRUE(testing_support::IsCovering(reference::MixSystem("33333331111"), rows, 1));
    const std::string label = "Gekürzt  ( MINUS1,  \"V\" )  : " + std::to_string(rows.size());

    session.Keys({"F6"});
    ASSERT_TRUE(session.WaitForText(" 1. AUSGABE "));
    EXPECT_TRUE(Contains(session.Screen(), label));
    session.Keys({"M-F3", "F8"});
    ASSERT_TRUE(session.WaitForText("mindestens Klasse 2"));
    session.Keys({"M-F3", "C-F6"});
    // R at the first page break prints the rest without another wait.
    ASSERT_TRUE(session.WaitForText("Druckpause vor Seite 2"));
    session.Keys({"r"});
    Answer(session, kPrinted, {"Enter"});
    ASSERT_TRUE(WaitForJobs(1));
    EXPECT_NE(Captured().find("Gekuerzt ( MINUS1,  \"V\" )  : " + std::to_string(rows.size())),
              std::string::npos);

    // Esc during a second run: the improved result stays as it was.
    const std::string kept = ReadBytes(folder + "VELTS.TRD");
    ASSERT_NO_FATAL_FAILURE(StartImprovement(session));
    ASSERT_TRUE(session.WaitFor([](const auto& screen) { return BestShown(screen) > 0; }));
    session.Keys({"Escape"});
    Answer(session, "Benutzerabbruch !", {"Enter"});
    EXPECT_EQ(ReadBytes(folder + "VELTS.TRD"), kept);
    session.Keys({"F6"});
    ASSERT_TRUE(session.WaitForText(" 3. AUSGABE "));  // the numbering goes on: the same result
    EXPECT_TRUE(Contains(session.Screen(), label));
    session.Keys({"M-F3"});
    ExpectCleanExit(session);
}

}  // namespace
}  // namespace e2e
