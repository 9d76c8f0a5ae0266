#pragma once
// The printer through the CUPS scheduler: the default destination, one job per printout,
// each line sent as it comes. The document format is text/plain, so a queue with a driver
// formats the text for its printer and a raw queue receives the bytes unchanged.
#include <memory>
#include <string>

#include "platform/os/printer.h"

namespace os {

class CupsPrinter : public Printer {
public:
    // The scheduler to ask: a socket path or host[:port]; empty for the one the CUPS
    // client configuration names (CUPS_SERVER, client.conf, the local scheduler).
    explicit CupsPrinter(std::string server = {});
    ~CupsPrinter() override;
    CupsPrinter(const CupsPrinter&) = delete;
    CupsPrinter& operator=(const CupsPrinter&) = delete;

    // Not ready: no scheduler answers, there is no default destination, or it is stopped
    // or does not accept jobs.
    bool StartJob() override;
    bool WriteLine(std::string_view line) override;
    bool FinishJob() override;

private:
    struct Job;
    std::string server_;
    std::unique_ptr<Job> job_;
};

}  // namespace os
