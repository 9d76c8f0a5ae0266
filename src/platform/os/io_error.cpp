#include "platform/os/io_error.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace os {
namespace {
std::FILE*& Console() {
    static std::FILE* console = stdout;
    return console;
}

std::function<void()>& Cleanup() {
    static std::function<void()> cleanup;
    return cleanup;
}
}  // namespace

int ClassicIoErrorNumber(int errnoValue, IoOperation operation) {
    switch (errnoValue) {
        case ENOENT:
            // ENOENT means a missing file just for Open and Create; from a Read, for example, it
            // gives 103.
            return operation == IoOperation::Open || operation == IoOperation::Create ? 2 : 103;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return 3;
        case EMFILE:
        case ENFILE:
            return 4;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return 5;
        case EBADF:
            return 103;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return 101;
        default:
            // An errno not listed goes by the operation: EIO gives 100 for Read and 101 for the
            // others, Open included.
            return operation == IoOperation::Read ? 100 : 101;
    }
}

void SetFatalErrorCleanup(std::function<void()> cleanup) {
    Cleanup() = std::move(cleanup);
}

void SendConsoleMessagesToStandardError() {
    Console() = stderr;
}

void ReportFatalIoError(int errnoValue, IoOperation operation, std::source_location where) {
    if (Cleanup()) Cleanup()();
    int number = ClassicIoErrorNumber(errnoValue, operation);
    // The code location: a hash of the source file as segment, its line as offset.
    unsigned segment = 0;
    // The sum may wrap, and its low 16 bits are printed: "ab" gives 97 * 31 + 98 = 3105, shown as
    // 0C21.
    for (const char* p = where.file_name(); *p; ++p)
        segment = segment * 31 + static_cast<unsigned char>(*p);
    std::fprintf(Console(), "Runtime error %d at %04X:%04X\n", number, segment & 0xFFFF,
                 static_cast<unsigned>(where.line()) & 0xFFFF);
    std::fflush(Console());
    // _Exit runs no destructors or atexit handlers and need not flush streams, hence the fflush
    // before it.
    std::_Exit(number);
}

void EndWithConsoleMessage(std::string_view line, int exitCode) {
    if (Cleanup()) Cleanup()();
    std::fwrite(line.data(), 1, line.size(), Console());
    std::fputc('\n', Console());
    std::fflush(Console());
    std::_Exit(exitCode);
}

}  // namespace os
