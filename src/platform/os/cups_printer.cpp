#include "platform/os/cups_printer.h"

#include <cups/cups.h>
#include <strings.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/os/text_page.h"

namespace os {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kJobTitle = "VELTRON";
// How often a waiting call looks at its limit and asks whether to give up. libcups'
// connect takes no callback, so a connection is tried in attempts this long; a handshake
// fits one many times over on any local network.
constexpr std::chrono::milliseconds kLookInterval{250};

// What the scheduler reported with the destination: a stopped queue or one that refuses
// jobs would hold or drop the printout.
bool AcceptsJobs(const cups_dest_t& dest) {
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest.num_options, dest.options);
    const char* state = cupsGetOption("printer-state", dest.num_options, dest.options);
    if (accepting && std::strcmp(accepting, "false") == 0) return false;
    return !(state && std::atoi(state) == IPP_PSTATE_STOPPED);
}

bool NamedAs(const pwg_media_t& media, const char* name) {
    for (const char* known : {media.pwg, media.legacy, media.ppd})
        if (known && strcasecmp(known, name) == 0) return true;
    return false;
}

// Hundredths of a millimetre, as libcups gives paper sizes, in points.
double Points(int hundredthsOfMillimetre) {
    return hundredthsOfMillimetre * 72.0 / 2540.0;
}

}  // namespace

// One job on its own connection to the scheduler. Dropping it unfinished closes the
// connection in the middle of the document, and the scheduler abandons the job.
struct CupsPrinter::Job {
    explicit Job(const CupsPrinterSettings& printerSettings) : settings(printerSettings) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() {
        if (info) cupsFreeDestInfo(info);
        if (dest) cupsFreeDests(1, dest);
        if (http) httpClose(http);
    }

    // The limit of the call about to be made starts now.
    void StartCall() { deadline = Clock::now() + settings.answerLimit; }
    // Whether a call that waits goes on waiting. Once a call is given up, the connection
    // stands in the middle of an exchange and every later wait gives up at once. A call
    // may not tell that it was given up (a write drops the data it could not send and
    // still succeeds), so every step is judged by gaveUp as well.
    bool KeepWaiting() {
        gaveUp = gaveUp || Clock::now() >= deadline || settings.giveUp();
        return !gaveUp;
    }
    // libcups asks this whenever a wait on the connection has gone a look interval
    // without progress: 1 waits on, 0 gives up.
    static int KeepWaitingCallback(http_t*, void* job) noexcept {
        return static_cast<Job*>(job)->KeepWaiting() ? 1 : 0;
    }

    // In attempts of one look interval each, asking between them: libcups' connect takes
    // no callback. Then every wait on the connection asks KeepWaiting.
    bool Connect() {
        http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 0,
                            nullptr);  // 0: no connection yet
        if (!http) return false;
        StartCall();
        while (httpReconnect2(http, static_cast<int>(kLookInterval.count()), nullptr) != 0)
            if (httpError(http) != ETIMEDOUT || !KeepWaiting()) return false;
        httpSetTimeout(http, std::chrono::duration<double>(kLookInterval).count(),
                       &KeepWaitingCallback, this);
        return true;
    }

    // The destination's default paper in points, A4 when it tells none (a raw queue tells
    // none, and ignores the options it was wanted for). The job asks for that paper by the
    // same name: a default kept for the user (lpoptions) reaches the scheduler only so.
    struct Paper {
        double width = 595.28;
        double length = 841.89;
    };
    Paper DefaultPaper() {
        Paper paper;
        StartCall();
        info = cupsCopyDestInfo(http, dest);
        if (!info) return paper;
        const char* name = DefaultMediaName();
        const pwg_media_t* size = name ? MediaNamed(name) : nullptr;
        if (!size) return paper;
        options.count = cupsAddOption("media", name, options.count, &options.list);
        return {Points(size->width), Points(size->length)};
    }

    // As lp takes it: the destination's options first, which hold the user's own defaults
    // (lpoptions) and the scheduler's media-default, then the default of its driver.
    const char* DefaultMediaName() {
        if (const char* name = cupsGetOption("media", dest->num_options, dest->options))
            return name;
        ipp_attribute_t* media = cupsFindDestDefault(http, dest, info, "media");
        return media ? ippGetString(media, 0, nullptr) : nullptr;
    }

    // The paper a media name stands for, read as the filters read it: in any case, as the
    // PWG, legacy or PPD name of one of the destination's sizes ("letter" and "Letter" for
    // na_letter_8.5x11in, "a4" for iso_a4_210x297mm), else as libcups' own lookups read it.
    // Those are case-sensitive, and an administrator types the names in any case.
    const pwg_media_t* MediaNamed(const char* name) {
        const int count = cupsGetDestMediaCount(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
        for (int i = 0; i < count; ++i) {
            cups_size_t size;
            if (!cupsGetDestMediaByIndex(http, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size))
                continue;
            const pwg_media_t* media = pwgMediaForPWG(size.media);
            if (media && NamedAs(*media, name)) return media;
        }
        if (const pwg_media_t* media = pwgMediaForPWG(name)) return media;
        if (const pwg_media_t* media = pwgMediaForLegacy(name)) return media;
        return pwgMediaForPPD(name);
    }

    // The number as short as it reads back: "18", "6.477".
    void AddOption(const char* name, double value) {
        std::array<char, 32> text{};
        std::to_chars(text.data(), text.data() + text.size() - 1, value);
        options.count = cupsAddOption(name, text.data(), options.count, &options.list);
    }

    // The options that make a queue whose filter sets the text (a driver queue) put one
    // printer page on each sheet: lines per inch for the paper's length and characters per
    // inch for its width, so that the widest line is not broken, between small margins. A raw
    // queue ignores them.
    void AddTextPageOptions() {
        constexpr double kMargin = 18;  // points: a quarter inch on every side
        const Paper paper = DefaultPaper();
        AddOption("lpi", TextLinesPerInch(paper.length, kMargin, kMargin));
        AddOption("cpi", TextCharactersPerInch(paper.width, kMargin, kMargin));
        for (const char* margin : {"page-top", "page-bottom", "page-left", "page-right"})
            AddOption(margin, kMargin);
    }

    struct Options {
        Options() = default;
        Options(const Options&) = delete;
        Options& operator=(const Options&) = delete;
        ~Options() { cupsFreeOptions(count, list); }
        int count = 0;
        cups_option_t* list = nullptr;
    };

    const CupsPrinterSettings& settings;
    Clock::time_point deadline;
    bool gaveUp = false;
    http_t* http = nullptr;
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
    Options options;
    bool failed = false;
};

CupsPrinter::CupsPrinter(CupsPrinterSettings settings) : settings_(std::move(settings)) {}

CupsPrinter::~CupsPrinter() = default;

bool CupsPrinter::StartJob() {
    job_.reset();
    mayStillPrint_ = false;
    cupsSetServer(settings_.server.empty() ? nullptr : settings_.server.c_str());
    auto job = std::make_unique<Job>(settings_);
    // Creating a job alone fails alike for "no scheduler" and "no queue"; asking first
    // also tells a stopped queue, before anything is sent.
    if (!job->Connect()) return false;
    job->StartCall();
    job->dest = cupsGetNamedDest(job->http, nullptr, nullptr);
    if (!job->dest || !AcceptsJobs(*job->dest)) return false;
    const char* queue = job->dest->name;
    job->AddTextPageOptions();
    if (job->gaveUp) return false;
    // On the destination already asked for: cupsCreateJob would ask for it twice more, and
    // when that is given up, ask every destination on a connection of its own, without limit.
    job->StartCall();
    int id = 0;
    if (cupsCreateDestJob(job->http, job->dest, job->info, &id, kJobTitle, job->options.count,
                          job->options.list) > IPP_STATUS_OK_EVENTS_COMPLETE ||
        job->gaveUp)
        return false;
    job->StartCall();
    if (cupsStartDocument(job->http, queue, id, kJobTitle, CUPS_FORMAT_TEXT, 1) !=
        HTTP_STATUS_CONTINUE) {
        // A scheduler that gave no answer would give none to the cancel either; it drops
        // the job without a document itself.
        if (!job->gaveUp) cupsCancelJob2(job->http, queue, id, 0);
        return false;
    }
    if (job->gaveUp) return false;
    job_ = std::move(job);
    return true;
}

bool CupsPrinter::WriteLine(std::string_view line) {
    if (!job_ || job_->failed) return false;
    std::string bytes(line);
    bytes += "\r\n";
    job_->StartCall();
    job_->failed =
        cupsWriteRequestData(job_->http, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE ||
        job_->gaveUp;
    return !job_->failed;
}

bool CupsPrinter::FinishJob() {
    std::unique_ptr<Job> job = std::move(job_);
    if (!job || job->failed) return false;
    // What cupsFinishDocument does, judged by the answer itself: when none comes,
    // cupsFinishDocument reports the status of the last call that had one.
    const std::string resource = std::string("/printers/") + job->dest->name;
    job->StartCall();
    ipp_t* answer = cupsGetResponse(job->http, resource.c_str());
    // Every successful status means the scheduler has the whole job.
    const bool printed =
        answer && !job->gaveUp && ippGetStatusCode(answer) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    ippDelete(answer);
    // Every line was handed to the connection: a scheduler that only answers late has them.
    mayStillPrint_ = !printed && job->gaveUp;
    return printed;
}

}  // namespace os
