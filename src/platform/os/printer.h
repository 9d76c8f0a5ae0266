#pragma once
// The system printer as a printout uses it: one job of plain text lines, streamed as they
// are written. A printer that is not ready is told before the first line; a failure along
// the way is told by the line that failed or at the end of the job.
#include <string_view>

namespace os {

// The lines of a page: a printout counts them to feed from page to page, and every queue
// puts exactly one such page on a sheet.
inline constexpr int kPrinterPageLines = 72;
// The widest line a printout writes (a block's numbers and its matches: 8 characters, then
// 4 for each of its 15 rows): every queue puts it on one line of its sheet.
inline constexpr int kPrinterLineWidth = 68;

class Printer {
public:
    virtual ~Printer() = default;
    // Starts a job. False when the printer is not ready; nothing has been sent then.
    virtual bool StartJob() = 0;
    // The line followed by CR LF. False once the job has failed; later lines are not sent.
    virtual bool WriteLine(std::string_view line) = 0;
    // Ends the job, so that what was sent is printed. False when the job failed on the way.
    virtual bool FinishJob() = 0;
    // After a FinishJob that failed: true when the printer was given the whole job but never
    // confirmed it, so that it may still print it.
    virtual bool MayStillPrint() const { return false; }
};

}  // namespace os
