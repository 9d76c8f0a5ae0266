// The CUPS printer against a scheduler of the test's own, whose raw queue writes every job
// to a file, and whose PDF queues (cups-filters' driver) show how a driver lays the text
// out. The tests that need the scheduler skip where it cannot run (not root, CUPS or the
// driver not installed); CI installs them and runs as root.
#include "platform/os/cups_printer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/os/printer.h"
#include "support/capture_queue_test.h"
#include "support/pdf_text.h"
#include "support/temp_dir.h"

namespace {

std::string Printed(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) (bytes += line) += "\r\n";
    return bytes;
}

// Every byte value, control characters, CR and LF included.
std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(CupsPrinter, NotReadyWithoutAScheduler) {
    testing_support::TempDir dir;
    os::CupsPrinter printer({.server = dir.File("cups.sock")});
    EXPECT_FALSE(printer.StartJob());
    EXPECT_FALSE(printer.WriteLine(""));
    EXPECT_FALSE(printer.FinishJob());
}

using CupsPrinterQueue = testing_support::CaptureQueueTest;

TEST_F(CupsPrinterQueue, ARawQueueReceivesTheJobByteForByte) {
    // Sent as text/plain: a raw queue passes it on untouched.
    const std::vector<std::string> lines = {"", "               Gekuerzt ( MINUS2 )        : 3", "",
                                            AllBytes(), "      1.   1   X   2"};
    os::CupsPrinter printer({.server = scheduler->Socket()});
    ASSERT_TRUE(printer.StartJob());
    for (const std::string& line : lines) ASSERT_TRUE(printer.WriteLine(line));
    ASSERT_TRUE(printer.FinishJob());
    ASSERT_TRUE(WaitForJobs(1));
    EXPECT_EQ(Captured(), Printed(lines));

    // The next job is a job of its own.
    ASSERT_TRUE(printer.StartJob());
    ASSERT_TRUE(printer.WriteLine("second"));
    ASSERT_TRUE(printer.FinishJob());
    ASSERT_TRUE(WaitForJobs(2));
    EXPECT_EQ(Captured(), Printed(lines) + "second\r\n");
}

// Three pages of lines numbered by page and line, "2 07", and filled with digits to the
// widest line of a printout.
std::vector<std::vector<std::string>> NumberedPages() {
    std::vector<std::vector<std::string>> pages(3);
    for (std::size_t page = 0; page < pages.size(); ++page)
        for (int line = 1; line <= os::kPrinterPageLines; ++line) {
            std::string text =
                std::to_string(page + 1) + (line < 10 ? " 0" : " ") + std::to_string(line) + " ";
            while (text.size() < os::kPrinterLineWidth)
                text += static_cast<char>('0' + text.size() % 10);
            pages[page].push_back(text);
        }
    return pages;
}

class CupsPrinterDriverQueue : public testing_support::CaptureQueueTest {
protected:
    void SetUp() override {
        SKIP_WITHOUT_PDF_QUEUE();
        CaptureQueueTest::SetUp();
    }

    // Prints the numbered pages on the default queue, which prints into the queue named:
    // each printer page must be one sheet of the paper pdfinfo shows so ("612 x 792 pts").
    void ExpectEachPageOnOneSheet(const std::string& queue, const std::string& shownAs) {
        const std::vector<std::vector<std::string>> pages = NumberedPages();
        os::CupsPrinter printer({.server = scheduler->Socket()});
        ASSERT_TRUE(printer.StartJob());
        for (const std::vector<std::string>& page : pages)
            for (const std::string& line : page) ASSERT_TRUE(printer.WriteLine(line));
        ASSERT_TRUE(printer.FinishJob());
        ASSERT_TRUE(scheduler->WaitForJobs(queue, 1));

        const testing_support::PdfPages pdf =
            testing_support::ReadPdfPages(scheduler->Captured(queue));
        EXPECT_TRUE(pdf.paper.starts_with(shownAs)) << pdf.paper;
        ASSERT_EQ(pdf.lines.size(), pages.size());
        const std::map<char, char> table = testing_support::CodeTable(pdf.lines[0], pages[0]);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            std::vector<std::string> shown;
            for (const std::string& line : pdf.lines[page])
                shown.push_back(testing_support::ReadThrough(table, line));
            EXPECT_EQ(shown, pages[page]);
        }
    }
};

TEST_F(CupsPrinterDriverQueue, PutsEachPrinterPageOnOneSheetOfItsDefaultPaper) {
    struct Paper {
        const char* media;
        const char* shownAs;  // by pdfinfo
    };
    for (const Paper& paper : {Paper{"A4", "595 x 842 pts"}, Paper{"Letter", "612 x 792 pts"},
                               Paper{"Legal", "612 x 1008 pts"}, Paper{"A5", "420 x 595 pts"},
                               Paper{"Executive", "522 x 756 pts"}}) {
        SCOPED_TRACE(paper.media);
        const std::string queue = std::string("pdf") + paper.media;
        ASSERT_TRUE(scheduler->AddPdfQueue(queue, paper.media));
        ExpectEachPageOnOneSheet(queue, paper.shownAs);
    }
}

TEST_F(CupsPrinterDriverQueue, TakesTheDefaultPaperByTheNameAnAdministratorTypes) {
    // Set on the scheduler over a driver's default of another size; libcups knows none of
    // these names as they are typed, and the filters read every one of them.
    struct Paper {
        const char* typed;
        const char* driverDefault;
        const char* shownAs;  // by pdfinfo
    };
    int queues = 0;
    for (const Paper& paper :
         {Paper{"letter", "A4", "612 x 792 pts"}, Paper{"Letter", "A4", "612 x 792 pts"},
          Paper{"a4", "Letter", "595 x 842 pts"}, Paper{"A4", "Letter", "595 x 842 pts"},
          Paper{"legal", "A4", "612 x 1008 pts"}, Paper{"a5", "Letter", "420 x 595 pts"}}) {
        SCOPED_TRACE(paper.typed);
        const std::string queue = "pdf" + std::to_string(++queues);
        ASSERT_TRUE(scheduler->AddPdfQueue(queue, paper.driverDefault));
        ASSERT_TRUE(scheduler->SetDefaultMedia(queue, paper.typed));
        ExpectEachPageOnOneSheet(queue, paper.shownAs);
    }
}

TEST_F(CupsPrinterQueue, NotReadyWithoutADefaultQueueOrWhenItIsStoppedOrRefusesJobs) {
    os::CupsPrinter printer({.server = scheduler->Socket()});
    ASSERT_TRUE(scheduler->RemoveQueue(kQueue));
    EXPECT_FALSE(printer.StartJob()) << "no queue at all";
    ASSERT_TRUE(scheduler->AddCaptureQueue("other", false));
    EXPECT_FALSE(printer.StartJob()) << "no default destination";

    ASSERT_TRUE(scheduler->AddCaptureQueue(kQueue));
    ASSERT_TRUE(scheduler->Admin("cupsdisable", kQueue));
    EXPECT_FALSE(printer.StartJob()) << "stopped";
    ASSERT_TRUE(scheduler->Admin("cupsenable", kQueue));
    ASSERT_TRUE(scheduler->Admin("cupsreject", kQueue));
    EXPECT_FALSE(printer.StartJob()) << "not accepting jobs";
    ASSERT_TRUE(scheduler->Admin("cupsaccept", kQueue));
    ASSERT_TRUE(printer.StartJob()) << "ready again";
    ASSERT_TRUE(printer.WriteLine(""));
    ASSERT_TRUE(printer.FinishJob());
}

TEST_F(CupsPrinterQueue, ASchedulerThatDiesDuringTheJobFailsIt) {
    os::CupsPrinter printer({.server = scheduler->Socket()});
    ASSERT_TRUE(printer.StartJob());
    ASSERT_TRUE(printer.WriteLine("first line"));
    scheduler->Stop(SIGKILL);
    // The lost connection may show at a later line or only at the end; never as success.
    for (int i = 0; i < 2000; ++i) printer.WriteLine(std::string(70, 'x'));
    EXPECT_FALSE(printer.FinishJob());
    EXPECT_FALSE(printer.StartJob());
}

}  // namespace
