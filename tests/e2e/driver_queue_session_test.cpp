// The printout through a queue with a driver, as most players print today: the real
// program prints a four-page system into a CUPS scheduler of the test's own whose queue
// has cups-filters' PDF driver, on A4 and on Letter paper (Letter also as a user names it
// for herself, lpoptions -o media=letter), and every page of the printout
// is one page of the PDF, beginning with the block the printout puts at its top. Skips
// where the scheduler or the driver cannot run (not root, packages not installed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/os/printer.h"
#include "printing_session.h"
#include "session_checks.h"
#include "support/engine_folder.h"
#include "support/pdf_text.h"
#include "support/reduced_system_layout.h"
#include "support/temp_dir.h"
#include "tmux_session.h"

namespace e2e {
namespace {

using testing_support::ReadBytes;

// Ten two-way matches (1 and 0), the permutation system with four draws: 210 rows, four
// blocks a page, four pages.
const std::vector<std::string> kCoverage(10, "10");
const std::string kMethodLabel = "  ( Permutation )   : ";
const std::string kMethodSuffix = "     (  , 4,  )";

void ReduceTenMatchesToFourPages(TmuxSession& session) {
    DismissFirstEntry(session);
    ChooseMatchCount(session, 11, 10);
    TypeSystem(session, kCoverage);
    Answer(session, " AUSWAHL ", {"Down", "Down", "Down", "Enter"});
    Answer(session, " PERMUTATIONSTIPBILD ", {"Tab", "-l 4", "Tab", "Enter"});
    Answer(session, kReduced, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kReduced));
}

// The printout's pages, each as its lines with text.
std::vector<std::vector<std::string>> PagesWithText(const std::string& printout) {
    std::vector<std::vector<std::string>> pages;
    std::istringstream in(printout);
    int line = 0;
    for (std::string text; std::getline(in, text); ++line) {
        if (line % os::kPrinterPageLines == 0) pages.emplace_back();
        if (text.ends_with('\r')) text.pop_back();
        if (!testing_support::SingleBlanks(text).empty()) pages.back().push_back(text);
    }
    return pages;
}

// The lines of the blocks: numbers, dots and outcomes. The header's lines hold letters,
// and brackets that pdftotext may not read back.
std::vector<std::string> BlockLines(const std::vector<std::string>& lines) {
    std::vector<std::string> blocks;
    for (const std::string& line : lines)
        if (std::none_of(line.begin(), line.end(),
                         [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            blocks.push_back(line);
    return blocks;
}

class PrintThroughADriver : public PrintingSession {
protected:
    void SetUp() override {
        SKIP_WITHOUT_PDF_QUEUE();
        PrintingSession::SetUp();
    }
};

TEST_F(PrintThroughADriver, EveryPageOfThePrintoutIsOnePageOfThePdfOnA4AndOnLetter) {
    testing_support::TempDir home;  // where the user's own printer defaults are kept
    options.environment.push_back("HOME=" + home.Path());
    TmuxSession session(options);
    ASSERT_NO_FATAL_FAILURE(ReduceTenMatchesToFourPages(session));
    const std::vector<std::uint16_t> rows =
        testing_support::RowFileRows(ReadBytes(session.ProgramFolder() + "VELTS.TRD"));
    ASSERT_EQ(rows.size(), 210u);
    const std::vector<std::vector<std::string>> printout = PagesWithText(
        testing_support::PrintoutText({kCoverage, rows, kMethodLabel, kMethodSuffix}));
    ASSERT_EQ(printout.size(), 4u);

    struct Paper {
        std::string media;
        std::string shownAs;        // by pdfinfo
        bool setByTheUser = false;  // with lpoptions, over the driver's A4
    };
    for (const Paper& paper : {Paper{"A4", "595 x 842 pts"}, Paper{"Letter", "612 x 792 pts"},
                               Paper{"letter", "612 x 792 pts", true}}) {
        SCOPED_TRACE(paper.media);
        const std::string queue = "pdf" + paper.media;
        ASSERT_TRUE(scheduler->AddPdfQueue(queue, paper.setByTheUser ? "A4" : paper.media));
        if (paper.setByTheUser) {
            ASSERT_TRUE(scheduler->SetUserMedia(home.Path(), queue, paper.media));
        }
        session.Keys({"C-F6"});
        ASSERT_TRUE(session.WaitForText("Druckpause vor Seite 2"));
        session.Keys({"x", "x", "x"});  // one for each page break, taken as they come
        Answer(session, kPrinted, {"Enter"});
        ASSERT_TRUE(session.WaitWithoutText(kPrinted));
        ASSERT_TRUE(scheduler->WaitForJobs(queue, 1));

        const testing_support::PdfPages pdf =
            testing_support::ReadPdfPages(scheduler->Captured(queue));
        EXPECT_TRUE(pdf.paper.starts_with(paper.shownAs)) << pdf.paper;
        ASSERT_EQ(pdf.lines.size(), printout.size());
        // The first page tells what the codes of the filter's font stand for; then every
        // page has the lines of the printout's page, and its blocks read as the printout's.
        const std::map<char, char> table = testing_support::CodeTable(pdf.lines[0], printout[0]);
        ASSERT_FALSE(table.empty());
        for (std::size_t page = 0; page < printout.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            EXPECT_EQ(pdf.lines[page].size(), printout[page].size());
            std::vector<std::string> shown, expected;
            for (const std::string& line : pdf.lines[page])
                shown.push_back(testing_support::ReadThrough(table, line));
            for (const std::string& line : printout[page])
                expected.push_back(testing_support::SingleBlanks(line));
            const std::vector<std::string> shownBlocks = BlockLines(shown);
            const std::vector<std::string> expectedBlocks = BlockLines(expected);
            ASSERT_FALSE(expectedBlocks.empty());
            ASSERT_FALSE(shownBlocks.empty());
            EXPECT_EQ(shownBlocks.front(), expectedBlocks.front()) << "the block at the top";
            EXPECT_EQ(shownBlocks, expectedBlocks);
        }
    }
    ExpectCleanExit(session);
}

}  // namespace
}  // namespace e2e
