/*
 * Plays a printer in memory. Accepted lines pile up from job to job, while a failure lasts until
 * the next StartJob.
 */
#include "platform/os/testing/memory_printer.h"

namespace os {

bool MemoryPrinter::StartJob() {
    if (!ready || jobOpen) return false;
    ++jobsStarted;
    jobOpen = true;
    jobFailed = false;
    return true;
}

bool MemoryPrinter::WriteLine(std::string_view line) {
    if (!jobOpen || jobFailed) return false;
    if (lines.size() >= failFromLine) {
        jobFailed = true;
        return false;
    }
    lines.emplace_back(line);
    return true;
}

bool MemoryPrinter::FinishJob() {
    if (!jobOpen) return false;
    jobOpen = false;
    // A job that failed is counted as finished too.
    ++jobsFinished;
    return !failAtFinish && !jobFailed;
}

std::string MemoryPrinter::Bytes() const {
    std::string bytes;
    for (const std::string& line : lines) (bytes += line) += "\r\n";
    return bytes;
}

}  // namespace os
