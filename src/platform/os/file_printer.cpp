#include "platform/os/file_printer.h"

#include <cerrno>

namespace os {

FilePrinter::~FilePrinter() {
    if (file_ && file_ != stream_) std::fclose(file_);
}

bool FilePrinter::StartJob() {
    if (file_) return false;
    file_ = stream_ ? stream_ : std::fopen(path_.c_str(), "wb");
    creationError_ = file_ ? 0 : errno;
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
    const bool closed =
        file_ == stream_ ? std::fflush(file_) == 0 && !std::ferror(file_) : std::fclose(file_) == 0;
    file_ = nullptr;
    return closed && !failed_;
}

}  // namespace os
