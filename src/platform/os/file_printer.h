#pragma once
// A printer whose job is a file: the bytes a printer queue would get (every line followed
// by CR LF), written to the file named, which each job replaces.
#include <cstdio>
#include <string>

#include "platform/os/printer.h"

namespace os {

class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::string path) : path_(std::move(path)) {}
    ~FilePrinter() override;
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;

    // Not ready when the file cannot be created.
    bool StartJob() override;
    bool WriteLine(std::string_view line) override;
    bool FinishJob() override;

private:
    std::string path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace os
