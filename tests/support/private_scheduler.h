#pragma once
// A CUPS scheduler of the test's own: configured in a temporary folder, reached through
// its socket there, stopped with the object. Its queues are raw queues, or queues with
// cups-filters' PDF driver, whose backend appends every job to a file of the folder. It
// needs root (as CI runs) and the cups-daemon and cups-client packages, the PDF queue also
// cups-filters and poppler-utils to read what it printed; Unavailable() and
// PdfQueueUnavailable() say why they cannot run.
#include <sys/types.h>
#include <string>

#include "support/temp_dir.h"

// The first statement of a test that needs the scheduler: skips where it cannot run.
#define SKIP_WITHOUT_PRIVATE_SCHEDULER()                                                    \
    if (std::string why = ::testing_support::PrivateScheduler::Unavailable(); !why.empty()) \
    GTEST_SKIP() << why

// The first statement of a test that prints into a PDF queue.
#define SKIP_WITHOUT_PDF_QUEUE()                                                      \
    if (std::string why = ::testing_support::PrivateScheduler::PdfQueueUnavailable(); \
        !why.empty())                                                                 \
    GTEST_SKIP() << why

namespace testing_support {

class PrivateScheduler {
public:
    // Why no private scheduler can run here, or empty when one can.
    static std::string Unavailable();
    // Why no PDF queue can print here, or empty when one can.
    static std::string PdfQueueUnavailable();

    // Starts the scheduler and waits until it answers (see Running()).
    PrivateScheduler();
    ~PrivateScheduler();
    PrivateScheduler(const PrivateScheduler&) = delete;
    PrivateScheduler& operator=(const PrivateScheduler&) = delete;

    bool Running() const { return running_; }
    // The scheduler's address for the CUPS client (CUPS_SERVER, cupsSetServer).
    std::string Socket() const { return dir_.File("cups.sock"); }
    // A raw queue printing into Captured(queue); made the default destination if asked.
    bool AddCaptureQueue(const std::string& queue, bool makeDefault = true);
    // A queue with the "Generic PDF Printer" driver of cups-filters on paper of this size
    // by default ("A4", "Letter"), printing into Captured(queue); made the default
    // destination. What it captures is the PDF within the printer's job commands.
    bool AddPdfQueue(const std::string& queue, const std::string& media);
    // The queue's default paper as an administrator names it on the scheduler
    // (lpadmin -o media-default=NAME), in the place of its driver's.
    bool SetDefaultMedia(const std::string& queue, const std::string& media);
    // The queue's default paper as a user names it for the programs of that home folder
    // (lpoptions -o media=NAME, kept in HOME/.cups/lpoptions).
    bool SetUserMedia(const std::string& home, const std::string& queue, const std::string& media);
    // Deletes the queue (and with it the default destination, if it was that).
    bool RemoveQueue(const std::string& queue);
    // A cups-client command on this scheduler, e.g. Admin("cupsdisable", "testq").
    bool Admin(const std::string& program, const std::string& arguments);
    // Waits until the queue has printed this many jobs in all; false after a timeout.
    bool WaitForJobs(const std::string& queue, int jobs) const;
    // Waits until the document of a job has begun to arrive, so that the job was created
    // and its document started: the scheduler has opened a spool file for it (the files of
    // the jobs themselves begin with "c"). False after a timeout.
    bool WaitForDocument() const;
    // What the queue has printed so far.
    std::string Captured(const std::string& queue) const;
    // Ends the scheduler at once with the signal, as a scheduler that dies would end.
    void Stop(int signal);
    // Stops the scheduler as SIGSTOP does: its connections stay open, nothing is answered.
    void Freeze();
    // Lets a frozen scheduler go on.
    void Thaw();
    // The scheduler's process, for a test that freezes it from elsewhere.
    pid_t Pid() const { return pid_; }
    // Waits until the scheduler has been stopped so from elsewhere; false after a timeout.
    bool WaitUntilFrozen() const;

private:
    std::string CaptureFile(const std::string& queue) const { return dir_.File(queue + ".prn"); }

    TempDir dir_;
    pid_t pid_ = -1;
    bool running_ = false;
};

}  // namespace testing_support
