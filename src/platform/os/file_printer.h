#pragma once
// A printer whose job is a file: the bytes a printer queue would get (every line followed
// by CR LF), written to the file named, which each job replaces, or to an open stream.
#include <cstdio>
#include <string>

#include "platform/os/printer.h"

namespace os {

class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::string path) : path_(std::move(path)) {}
    // Every job goes to the stream, which stays open (standard output).
    explicit FilePrinter(std::FILE* stream) : stream_(stream) {}
    ~FilePrinter() override;
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;

    // Not ready when the file cannot be created.
    bool StartJob() override;
    bool WriteLine(std::string_view line) override;
    bool FinishJob() override;

    // The errno of the last job's file that could not be created; 0 when it was.
    int CreationError() const { return creationError_; }

private:
    std::string path_;
    std::FILE* stream_ = nullptr;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    int creationError_ = 0;
};

}  // namespace os
