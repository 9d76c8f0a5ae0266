#pragma once
// The printer through the CUPS scheduler: the default destination, one job per printout,
// each line sent as it comes. The document format is text/plain, so a queue with a driver
// formats the text for its printer and a raw queue receives the bytes unchanged. The job's
// options make a driver's text page exactly one printer page (kPrinterPageLines) on the
// destination's default paper, its widest line (kPrinterLineWidth) one line of the sheet; a
// raw queue ignores them.
//
// Every call on the scheduler (connecting, asking for the destination, creating the job,
// starting the document, each write, finishing) must be answered within a limit, and
// while one waits the printer asks now and then whether to give up. A scheduler that
// stops answering keeps its connections open, so without the limit a call would wait for
// libcups' own minute, or longer. A call given up fails the job.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/os/printer.h"

namespace os {

struct CupsPrinterSettings {
    // The scheduler to ask: a socket path or host[:port]; empty for the one the CUPS
    // client configuration names (CUPS_SERVER, client.conf, the local scheduler).
    std::string server = {};
    // Asked while a call waits for the scheduler: true gives the call up.
    std::function<bool()> giveUp = [] { return false; };
    // How long one call may wait. A working scheduler answers within milliseconds and a
    // busy one within a second or two; ten seconds without an answer mean it has stopped.
    std::chrono::milliseconds answerLimit = std::chrono::seconds(10);
};

class CupsPrinter : public Printer {
public:
    explicit CupsPrinter(CupsPrinterSettings settings = {});
    ~CupsPrinter() override;
    CupsPrinter(const CupsPrinter&) = delete;
    CupsPrinter& operator=(const CupsPrinter&) = delete;

    // Not ready: no scheduler answers in time, there is no default destination, or it is
    // stopped or does not accept jobs.
    bool StartJob() override;
    bool WriteLine(std::string_view line) override;
    bool FinishJob() override;
    // When the scheduler did not answer the end of the job in time: it may have all of it.
    bool MayStillPrint() const override { return mayStillPrint_; }

private:
    struct Job;
    CupsPrinterSettings settings_;
    std::unique_ptr<Job> job_;
    bool mayStillPrint_ = false;
};

}  // namespace os
