#include "engine/output/print_reduced_system.h"

#include <cctype>

#include "engine/output/report_layout.h"
#include "platform/os/printer.h"

namespace engine {
namespace {

constexpr int kPrintedLines = 62;
constexpr int kSkippedLines = 10;
static_assert(kPrintedLines + kSkippedLines == os::kPrinterPageLines);

// The lines of one job with the budget of the current page. Once the printer has failed
// nothing more is sent.
class Printout {
public:
    explicit Printout(os::Printer& printer) : printer_(printer) {}

    // A line that takes print.
    void Line(std::string_view text) {
        --linesLeft_;
        Send(text);
    }
    // Empty lines to the top of the next page: what is left of the 62, and the 10 skipped.
    // A block may have run up to two lines into the skipped zone; fewer are fed then.
    void FeedToNextPage() {
        for (int i = 0; i < linesLeft_ + kSkippedLines; ++i) Send("");
        linesLeft_ = kPrintedLines;
        ++page_;
    }
    int LinesLeft() const { return linesLeft_; }
    int Page() const { return page_; }  // the page being printed, counted from 1
    bool Failed() const { return failed_; }

private:
    void Send(std::string_view text) { failed_ = failed_ || !printer_.WriteLine(text); }

    os::Printer& printer_;
    int linesLeft_ = kPrintedLines;
    int page_ = 1;
    bool failed_ = false;
};

enum class PageBreakAnswer {
    kNextPage,  // wait again at the next page break
    kRest,      // print the rest without waiting
    kEnd,       // A, a or Esc: the printout ends here
};

// The wait for a key before the page, with the display told what it waits for.
PageBreakAnswer AnswerAtPageBreak(EngineCall& run, int page) {
    PageBreakDisplay* display = run.Request().pageBreakView;
    if (display) display->WaitingForPage(page);
    const std::uint16_t key = run.Services().keyboard.WaitForKey();
    if (IsAbortKey(key)) return PageBreakAnswer::kEnd;
    if (display) display->GoingOn();
    const bool rest = std::toupper(os::KeyCharacter(key)) == kPrintRestKey;
    return rest ? PageBreakAnswer::kRest : PageBreakAnswer::kNextPage;
}

}  // namespace

void PrintReducedSystem(EngineCall& run, const ReducedSystem& reduced) {
    const Arena::Mark mark = run.Memory().CurrentMark();
    ReportLayout layout(run, reduced, ReportCharacters::kPlainAscii);
    if (run.Stopped()) return;
    const std::array<std::string, kHeaderLines> header = layout.Header();

    // The first line, the header's empty one, tells whether the printer is ready.
    os::Printer& printer = run.Services().printer;
    if (!printer.StartJob())
        return run.StopWithMessage(kPrinterNotReady, OutcomeKind::kPrinterNotReady);
    Printout out(printer);
    out.Line(header[0]);
    if (out.Failed()) {
        printer.FinishJob();
        return run.StopWithMessage(kPrinterNotReady, OutcomeKind::kPrinterNotReady);
    }
    for (std::size_t i = 1; i < header.size(); ++i) out.Line(header[i]);

    // A block is started whenever its lines up to the closing empty ones fit the page.
    const int blockStart = reduced.full.matchCount + 2;
    // Every page break waits for a key until the rest is asked for.
    PageBreakAnswer answer = PageBreakAnswer::kNextPage;
    layout.ForEachBlock([&](std::span<const std::string> lines) {
        if (out.Failed()) return false;
        if (out.LinesLeft() < blockStart) {
            out.FeedToNextPage();
            if (out.Failed()) return false;
            if (answer == PageBreakAnswer::kNextPage) answer = AnswerAtPageBreak(run, out.Page());
            if (answer == PageBreakAnswer::kEnd) return false;
        }
        for (const std::string& line : lines) out.Line(line);
        return !out.Failed();
    });
    if (answer != PageBreakAnswer::kEnd) out.FeedToNextPage();
    const bool finished = printer.FinishJob();
    if (!out.Failed() && !finished && printer.MayStillPrint())
        return run.StopWithMessage(kPrinterMayStillPrint);
    if (out.Failed() || !finished) return run.StopWithMessage(kPrinterFailed);
    run.Memory().ReleaseTo(mark);
}

}  // namespace engine
