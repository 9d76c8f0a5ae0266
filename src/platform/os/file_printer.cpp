/*
 * Writes each print job to a file through stdio; after one failed write the job's later lines and
 * its finish fail too.
 */
#include "platform/os/file_printer.h"

namespace os {

FilePrinter::~FilePrinter() {
    if (file_) std::fclose(file_);
}

bool FilePrinter::StartJob() {
    if (file_) return false;
    file_ = std::fopen(path_.c_str(), "wb");
    failed_ = false;
    return file_ != nullptr;
}

bool FilePrinter::WriteLine(std::string_view line) {
    if (!file_ || failed_) return false;
    failed_ = std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
              std::fputs("\r\n", file_) == EOF;
    return !failed_;
}

bool FilePrinter::FinishJob() {
    if (!file_) return false;
    // Buffered bytes may reach the file only now, so closing can fail.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed && !failed_;
}

}  // namespace os
