#include "platform/os/cups_printer.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include <cstdlib>
#include <cstring>

namespace os {
namespace {

constexpr const char* kJobTitle = "VELTRON";
constexpr int kConnectTimeoutMs = 3000;

// What the scheduler reported with the destination: a stopped queue or one that refuses
// jobs would hold or drop the printout.
bool AcceptsJobs(const cups_dest_t& dest) {
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest.num_options, dest.options);
    const char* state = cupsGetOption("printer-state", dest.num_options, dest.options);
    if (accepting && std::strcmp(accepting, "false") == 0) return false;
    return !(state && std::atoi(state) == IPP_PSTATE_STOPPED);
}

}  // namespace

// One job on its own connection to the scheduler. Dropping it unfinished closes the
// connection in the middle of the document, and the scheduler abandons the job.
struct CupsPrinter::Job {
    http_t* http = nullptr;
    cups_dest_t* dest = nullptr;
    bool failed = false;

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() {
        if (dest) cupsFreeDests(1, dest);
        if (http) httpClose(http);
    }
};

CupsPrinter::CupsPrinter(std::string server) : server_(std::move(server)) {}

CupsPrinter::~CupsPrinter() = default;

bool CupsPrinter::StartJob() {
    job_.reset();
    cupsSetServer(server_.empty() ? nullptr : server_.c_str());
    auto job = std::make_unique<Job>();
    // Creating a job alone fails alike for "no scheduler" and "no queue"; asking first
    // also tells a stopped queue, before anything is sent.
    job->http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             kConnectTimeoutMs, nullptr);
    if (!job->http) return false;
    job->dest = cupsGetNamedDest(job->http, nullptr, nullptr);
    if (!job->dest || !AcceptsJobs(*job->dest)) return false;
    const char* queue = job->dest->name;
    int id = cupsCreateJob(job->http, queue, kJobTitle, 0, nullptr);
    if (id == 0) return false;
    if (cupsStartDocument(job->http, queue, id, kJobTitle, CUPS_FORMAT_TEXT, 1) !=
        HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(job->http, queue, id, 0);
        return false;
    }
    job_ = std::move(job);
    return true;
}

bool CupsPrinter::WriteLine(std::string_view line) {
    if (!job_ || job_->failed) return false;
    std::string bytes(line);
    bytes += "\r\n";
    if (cupsWriteRequestData(job_->http, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
        job_->failed = true;
    return !job_->failed;
}

bool CupsPrinter::FinishJob() {
    std::unique_ptr<Job> job = std::move(job_);
    if (!job || job->failed) return false;
    // Every successful status means the scheduler has the whole job.
    return cupsFinishDocument(job->http, job->dest->name) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace os
