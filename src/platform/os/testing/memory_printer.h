#pragma once
// A printer for tests: it keeps what a job sent and can be told to be not ready, to fail
// at a given line or to fail when the job is finished.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "platform/os/printer.h"

namespace os {

class MemoryPrinter : public Printer {
public:
    bool StartJob() override;
    bool WriteLine(std::string_view line) override;
    bool FinishJob() override;
    bool MayStillPrint() const override { return unconfirmedAtFinish; }

    // Everything sent, each line with its CR LF.
    std::string Bytes() const;

    bool ready = true;
    // The line (counted from 0 over all jobs) from which writing fails.
    std::size_t failFromLine = std::numeric_limits<std::size_t>::max();
    bool failAtFinish = false;
    // With failAtFinish: the failure is one of a job that may still print.
    bool unconfirmedAtFinish = false;

    std::vector<std::string> lines;  // the lines that were taken
    int jobsStarted = 0;
    int jobsFinished = 0;
    bool jobOpen = false;
    bool jobFailed = false;
};

}  // namespace os
